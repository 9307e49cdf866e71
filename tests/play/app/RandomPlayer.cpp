#include "RandomPlayer.h"

#include "engine/canvas/UiRect.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timing.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/spawn/PlayerTeleport.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/menus/MenuSetTopGroup.h"
#include "game/ui/menus/MenuTopPanel.h"
#include "game/ui/wheels/UI_SitSelect.h"
#include "game/ui/wheels/WeaponeSelect.h"
#include "game/ui/widgets/MenuButtonGroup.h"
#include "game/ui/widgets/MenuSettingBool.h"
#include "game/ui/widgets/MenuSettingSlider.h"
#include "game/ui/widgets/MenuSettingText.h"
#include "game/vehicles/CarControl.h"
#include "game/weapons/LootWeapone.h"
#include "game/weapons/Weapone.h"
#include "game/world/environment/DayNight.h"
#include "game/world/environment/WeatherManager.h"

namespace kestro {
namespace {

constexpr places::Place kDestinations[] = {places::kHome,         places::kCarLot,    places::kStuntYard,
                                           places::kQuay,         places::kDowntown,  places::kOldTown,
                                           places::kBrickQuarter, places::kSuburb,    places::kHarbour,
                                           places::kAvenueWest,   places::kAvenueEast};
/// Spots in a traffic lane, with houses, shops, trees and lamps along it to run into.
constexpr places::Place kLanes[] = {places::kDowntown, places::kOldTown,    places::kBrickQuarter, places::kSuburb,
                                    places::kHarbour,  places::kAvenueWest, places::kAvenueEast};

PlayerControl& Player() { return *InputControl::firstUser->currentPlayer(); }
bool IsSeated() { return Player().InCar->carState() == PlayerInCar::CarState::InCar; }
bool IsArmed() { return !Player().selectWeapone->isDefWeapone(); }
float DistanceTo(const Control& actor) { return DistanceBetween(actor.body_pos, Player().body_pos); }

int Rounds() {
  int rounds = 0;
  for (const Ref<Weapone>& weapon : Player().weapones) rounds += weapon->itemCount() + weapon->itemAdditionalsCount();
  return rounds;
}

/// The nearest live car, or pedestrian.
Ref<Control> Nearest(bool car) {
  Ref<Control> nearest;
  for (const Ref<Control>& actor : Control::controls) {
    if (actor == &Player() || actor->isDead() || actor->parent_control || !!actor->ToCar() != car) continue;
    if (!nearest || DistanceTo(*actor) < DistanceTo(*nearest)) nearest = actor;
  }
  return nearest;
}

/// Whether the widget lies on the display or graphics tab, or opens one.
bool ShapesPictures(const SceneObject& widget) {
  for (const SceneObject* at = &widget; at; at = at->Parent().Get()) {
    if (at->Name().starts_with("tab_display") || at->Name().starts_with("tab_graphics")) return true;
  }
  return false;
}

/// The tabs and the settings of the open page. Its other buttons rebind keys, erase saves or quit.
std::vector<Ref<MenuButton>> HarmlessWidgets(bool keep_graphics) {
  std::vector<Ref<MenuButton>> widgets;
  for (const Ref<MenuButton>& widget : scene::FindAll<MenuButton>()) {
    const bool harmless = widget.As<MenuButtonGroup>() || widget.As<MenuSettingBool>() ||
                          widget.As<MenuSettingText>() || widget.As<MenuSettingSlider>();
    if (!harmless || GameDriver::PointOf(widget->Object(), {0, 0.5f}).y <= 0) continue;
    if (!keep_graphics || !ShapesPictures(widget->Object())) widgets.push_back(widget);
  }
  return widgets;
}

void Require(bool holds, std::string_view complaint) {
  if (holds) return;
  const Vec3 at = Player().body_pos;
  throw std::runtime_error(
      Format("{}, after {:.0f} s at ({:.0f}, {:.1f}, {:.0f})", complaint, timing::RealTime(), at.x, at.y, at.z));
}

}  // namespace

RandomPlayer::RandomPlayer(GameDriver& game, uint64_t seed)
    : game_(game), random_(seed), start_time_(timing::RealTime()) {}

void RandomPlayer::PlayUntil(GameDriver::Duration time) {
  using Me = RandomPlayer;
  while (timing::RealTime() - start_time_ < time.count()) {
    if (to_come_.empty()) {
      to_come_ = {&Me::Walk,     &Me::Drive,          &Me::Fight,         &Me::Shoot,  &Me::UseWheels, &Me::BrowseMap,
                  &Me::MashKeys, &Me::ChangeSettings, &Me::ChangeWeather, &Me::Travel, &Me::Die,       &Me::Wreck};
    }
    std::swap(random_.Pick(to_come_), to_come_.back());
    (this->*to_come_.back())();
    to_come_.pop_back();
    WaitToWake();
    Note(Deed::kPlayedAtNight, !DayNight::isNowDay);
  }
}

// ---- The activities

void RandomPlayer::Walk() {
  if (!GetOnFoot()) return;
  constexpr Key kAlongside[] = {Key::A, Key::D, Key::Space, Key::LeftShift};
  const Vec3 start = Player().body_pos;
  for (int stretch = 0; stretch < 4; ++stretch) {
    game_.MoveMouseBy(random_.InCircle() * 200);
    HoldTogether({Key::W, random_.Pick(kAlongside)}, Seconds(0.5f, 2.5f));
  }
  Note(Deed::kWalked, Player().isAlive() && DistanceBetween(Player().body_pos, start) > 3);
}

void RandomPlayer::Drive() {
  if (!TakeCar()) return;
  constexpr Key kAlongside[] = {Key::A, Key::D, Key::Space, Key::H, Key::LeftShift, Key::Mouse0};
  const Ref<Control> car = Player().parent_control;
  float top_speed = 0;
  for (int stretch = random_.RangeInt(4, 12); stretch > 0 && IsSeated(); --stretch) {
    const Key pedal = random_.Chance(car->linM < 1 ? 0.6f : 0.9f) ? Key::W : Key::S;
    HoldTogether({pedal}, Seconds(1, 3));
    if (car) top_speed = Max(top_speed, car->linM);
    HoldTogether({pedal, random_.Pick(kAlongside)}, Seconds(0.1f, 0.8f));
    if (random_.Chance(0.15f)) game_.Tap(Key::C);
  }
  Note(Deed::kDrove, top_speed > 5);
}

void RandomPlayer::Fight() {
  if (!GetOnFoot() || !ChooseWeapon([] { return !IsArmed(); })) return;
  // The way to somebody may be blocked, by a wreck say, or he may run; then he starts again right in front of him.
  constexpr int kTries = 2;
  constexpr float kReach = 1.5f;
  Ref<Control> opponent;
  for (int attempt = 0; attempt < kTries && !opponent; ++attempt) {
    Await([] { return !!Nearest(false); }, 5s);
    const Ref<Control> nearest = Nearest(false);
    if (nearest && attempt > 0) Teleport({nearest->body_pos + nearest->body_dir * kReach});
    if (Approach(nearest, kReach)) opponent = nearest;
  }
  if (!opponent) return;
  const float health = opponent->live();
  game_.Press(Key::Mouse0);
  Await(
      [&] {
        if (opponent) LookAt(opponent->body_pos);
        opponent&& DistanceTo(*opponent) > 1.2f ? game_.Press(Key::W) : game_.Release(Key::W);
        return !opponent || opponent->isDead();
      },
      Seconds(4, 10));
  game_.Release(Key::W);
  game_.Release(Key::Mouse0);
  Note(Deed::kLandedBlow, opponent && opponent->live() < health);
}

void RandomPlayer::Shoot() {
  if (!GetOnFoot()) return;
  const int carried = Rounds();
  // To a gun still lying about, while any is: each is there to be taken once.
  std::vector<places::Place> lying;
  for (const Ref<LootWeapone>& loot : scene::FindAll<LootWeapone>()) {
    if (loot->Object().IsActiveInScene()) lying.push_back({loot->Object().Position()});
  }
  Teleport(lying.empty() ? places::Place{random_.Pick(places::kPickups).position} : random_.Pick(lying));
  Note(Deed::kPickedUpGun, Await([&] { return Rounds() > carried; }, 1s));
  if (!ChooseWeapon([] { return IsArmed() && !Player().selectWeapone->isEmpty(); })) return;
  for (int burst = 0; burst < 4; ++burst) {
    const Ref<Control> target = Nearest(random_.Chance(0.5f));
    const Ref<Weapone> gun = Player().selectWeapone;
    const int rounds = gun->itemCount();
    bool fired = false;
    game_.Press(Key::Mouse0);
    Await(
        [&] {
          if (target) LookAt(target->body_pos + Vec3::kUp * 0.5f);
          fired |= gun && gun->itemCount() < rounds;
          return false;
        },
        Seconds(0.5f, 3));
    game_.Release(Key::Mouse0);
    Note(Deed::kShot, fired);
    Wait(0.3s);
  }
}

void RandomPlayer::UseWheels() {
  ChooseFromWheel(Key::E, UI_SitSelect::isStartSelect, Deed::kUsedSeatWheel);
  if (GetOnFoot()) ChooseFromWheel(Key::Mouse1, WeaponeSelect::isStartSelect, Deed::kUsedWeaponWheel);
}

void RandomPlayer::BrowseMap() {
  OpenMenu();
  if (Note(Deed::kOpenedMap, ClickOn("Map") && MenuTopPanel::me->cur)) {
    for (int move = 0; move < 4; ++move) {
      game_.Click(display::Size() / 2 + random_.InCircle() * (display::Size().y / 4));
      game_.TurnWheel(random_.Range(-4, 4));
      game_.Press(Key::Mouse0);
      Wait(0.1s);
      game_.MoveMouseBy(random_.InCircle() * (display::Size().y / 8));
      Wait(0.1s);
      game_.Release(Key::Mouse0);
    }
  }
  CloseMenu();
}

void RandomPlayer::ChangeSettings() {
  OpenMenu();
  ClickOn("Settings");
  for (int click = 0; click < 12; ++click) {
    const std::vector<Ref<MenuButton>> widgets = HarmlessWidgets(keep_graphics_);
    if (widgets.empty()) break;
    const Ref<MenuButton> widget = random_.Pick(widgets);
    const std::string before = widget->GetValue();
    game_.Click(GameDriver::PointOf(widget->Object(), {random_.Range(0.6f, 0.95f), 0.5f}));
    Wait(0.25s);
    Note(Deed::kChangedSetting, widget && widget->GetValue() != before);
  }
  CloseMenu();
}

void RandomPlayer::ChangeWeather() {
  OpenMenu();
  const WeatherManager::It* before = WeatherManager::me->cur;
  for (int click = random_.RangeInt(2, 4); click > 0; --click) ClickOn("TimeWeather");
  CloseMenu();
  Note(Deed::kChangedWeather, before != WeatherManager::me->cur);
}

void RandomPlayer::Travel() {
  const places::Place& place = random_.Pick(kDestinations);
  Teleport(place);
  Wait(2s);
  Note(Deed::kTeleported, DistanceBetween(Player().body_pos, place.position) < 10);
}

// On foot or in a car, as it comes: over the sea, or high over the street.
void RandomPlayer::Die() {
  constexpr Vec3 kOffTheQuay{50, 0, 0}, kHighUp{0, 60, 0};
  // A fall's harm has a random share, so a strong man may walk away from one; he falls again.
  for (int attempt = 0; attempt < 3 && !Player().isDead(); ++attempt) {
    Teleport({random_.Chance(0.5f) ? places::kQuay.position + kOffTheQuay : Player().body_pos + kHighUp});
    Await([] { return Player().isDead(); }, 10s);
  }
}

// Runs off the lane at speed into whatever stands beside it, again and again, until the car is too weak to do itself
// much more harm; thrown through the windscreen, he gets back in. Then he shoots it until it burns, or stays in a
// burning one, and waits for it to blow up. Driving and shooting at random seldom harm a car that much.
void RandomPlayer::Wreck() {
  constexpr float kWeak = 30;  // A car this weak pulls too feebly to hit anything hard.
  // A rifle lying about: each is there to be taken once, so a long game runs out of them, and of rounds.
  std::vector<places::Place> rifles;
  for (const Ref<LootWeapone>& loot : scene::FindAll<LootWeapone>()) {
    if (loot->Object().IsActiveInScene() && loot->Object().Name() == "Pickup Ak47")
      rifles.push_back({loot->Object().Position()});
  }
  const auto loaded = [] { return IsArmed() && !Player().selectWeapone->isEmpty(); };
  bool armed = !rifles.empty();
  for (const Ref<Weapone>& weapon : Player().weapones) armed |= !weapon->isDefWeapone() && !weapon->isEmpty();
  Ref<Control> car;
  const auto burning = [&] { return !car || car->live() < CarControl::kBurningLife; };
  // Unarmed he rams on until it burns, weak as the car grows.
  for (int run = 0; run < (armed ? 8 : 16) && (!car || car->live() >= (armed ? kWeak : CarControl::kBurningLife));
       ++run) {
    if (!TakeCar()) break;
    car = Player().parent_control;
    Teleport(random_.Pick(kLanes));
    HoldTogether({Key::W}, Seconds(4, 8));
    const float speed = car ? car->linM : 0;
    HoldTogether({Key::W, random_.Chance(0.5f) ? Key::A : Key::D}, Seconds(0.3f, 0.8f));
    game_.Press(Key::W);
    Await([&] { return !car || car->linM < speed / 2; }, 4s);
    game_.Release(Key::W);
  }
  if (!car) return;
  if (!burning() || random_.Chance(0.7f)) GetOnFoot();
  // Without a loaded gun he fetches a rifle, and comes back to stand behind the car. Left far behind, the car may
  // have gone back to the traffic as a new one, whole again: then it is not his wreck any more. A weak car can outlast
  // one rifle's rounds, so he may fetch a second.
  for (int round = 0; round < 2 && car && !burning() && GetOnFoot(); ++round) {
    if (!ChooseWeapon(loaded)) {
      if (rifles.empty()) break;
      const auto rifle = rifles.begin() + random_.RangeInt(0, static_cast<int>(rifles.size()));
      const places::Place place = *rifle;
      rifles.erase(rifle);
      const float life = car->live();
      Teleport(place);
      Wait(1s);
      if (car && car->live() > life) car = nullptr;
      if (!car || !ChooseWeapon(loaded)) break;
      Teleport({car->body_pos - car->body_dir * 6});
    }
    game_.Press(Key::Mouse0);
    Await(
        [&] {
          if (car) LookAt(car->body_pos);
          return burning();
        },
        20s);
    game_.Release(Key::Mouse0);
  }
  if (!burning()) return;
  Await([&] { return !car || car->isDead(); }, 30s);
  Note(Deed::kWrecked, car && car->isDead());
}

// Whatever they cut short: getting in, a reload, a wheel, a fall.
void RandomPlayer::MashKeys() {
  constexpr Key kKeys[] = {Key::W, Key::A, Key::S,   Key::D,     Key::E,         Key::E,      Key::C,     Key::Q,
                           Key::R, Key::H, Key::Tab, Key::Space, Key::LeftShift, Key::Mouse0, Key::Mouse1};
  for (int change = 0; change < 60; ++change) {
    const Key key = random_.Pick(kKeys);
    random_.Chance(0.5f) ? game_.Press(key) : game_.Release(key);
    game_.MoveMouseBy(random_.InCircle() * 60);
    Wait(Seconds(0.02f, 0.25f));
  }
  for (const Key key : kKeys) game_.Release(key);
  Wait(0.2s);
}

// ---- Getting about

void RandomPlayer::Teleport(places::Place to) {
  const Ref<PlayerTeleport> trip = PlayerTeleport::CreatGo("Trip");
  trip->Object().SetPose(to.position + Vec3::kUp * (Player().parent_control ? 0.8f : 0.1f), to.Rotation());
  trip->Init(/*setNeedAutoFade=*/false, /*isClearParentControl=*/false, nullptr);
  Require(Await([&] { return trip->WasFinish(); }, 60s), "The world does not load");
  trip->Object().Destroy();
}

// Traffic outruns a walker, so he starts a few steps ahead of it.
bool RandomPlayer::Approach(Ref<Control> target, float reach) {
  if (!target) return false;
  if (DistanceTo(*target) > 2 * reach) Teleport({target->body_pos + target->body_dir * (2 * reach + target->linM)});
  game_.Press(Key::W);
  const bool ended = Await(
      [&] {
        if (target) LookAt(target->body_pos);
        return !target || DistanceTo(*target) < reach;
      },
      6s);
  game_.Release(Key::W);
  return ended && target;
}

bool RandomPlayer::TakeCar() {
  if (IsSeated() && Player().parent_control->isAlive() && Player().parent_control->isContainUser()) return true;
  if (!GetOnFoot()) return false;
  if (!Nearest(true)) Teleport(places::kDowntown);
  Await([] { return !!Nearest(true); }, 10s);
  // A fence, a wreck or the car's own bulk may stand in the way; then he starts again right behind it.
  constexpr float kReach = 6;
  bool reached = false;
  for (int attempt = 0; attempt < 2 && !reached; ++attempt) {
    const Ref<Control> car = Nearest(true);
    if (car && attempt > 0) Teleport({car->body_pos - car->body_dir * (kReach - 1)});
    reached = Approach(car, kReach);
  }
  if (!reached) return false;
  game_.Tap(Key::E);
  // With the car's door against a wall he walks into the wall until he pulls back.
  if (Await(IsSeated, 12s)) return Note(Deed::kTookCar, true);
  HoldTogether({Key::S}, 0.5s);
  return false;
}

bool RandomPlayer::GetOnFoot() {
  if (Player().parent_control) {
    Await(IsSeated, 3s);
    game_.Tap(Key::E);
    Note(Deed::kLeftCar, Await([] { return !Player().parent_control; }, 5s));
  }
  return Await([] { return Player().isCanMove() || Player().isDead(); }, 10s) && Player().isAlive();
}

void RandomPlayer::WaitToWake() {
  if (Player().isAlive() && !InputControl::firstUser->teleport) return;
  Require(Await([] { return Player().isAlive() && !InputControl::firstUser->teleport; }, 60s), "He never wakes");
  Note(Deed::kDiedAndWoke, true);
}

void RandomPlayer::LookAt(Vec3 point) {
  // A part of the way each frame; the mouse moved by +y raises the view.
  constexpr float kPixelsPerDegree = 2;
  const SceneObject& eye = Cam::me->engineCam->Object();
  const Vec3 now = eye.Rotation().Euler(), wanted = Quat::Looking(point - eye.Position()).Euler();
  game_.MoveMouseBy(Vec2{AngleDifference(now.y, wanted.y), -AngleDifference(now.x, wanted.x)} * kPixelsPerDegree);
}

void RandomPlayer::ChooseFromWheel(Key key, const bool& is_open, Deed deed) {
  game_.Press(key);
  Wait(0.5s);
  Note(deed, is_open);
  game_.MoveMouseBy(random_.InCircle().Normalized() * 70);
  game_.RunFrames(2);
  game_.Release(key);
  Wait(Seconds(0.1f, 0.8f));
  Require(!is_open, "A wheel stays open");
}

bool RandomPlayer::ChooseWeapon(const Condition& suits) {
  for (int flick = 0; flick < 10 && !suits(); ++flick) {
    ChooseFromWheel(Key::Mouse1, WeaponeSelect::isStartSelect, Deed::kUsedWeaponWheel);
  }
  return suits();
}

// ---- The menu

void RandomPlayer::OpenMenu() {
  game_.Tap(Key::Escape);
  Wait(0.4s);
  Require(MenuEsc::me, "The menu does not open");
}

void RandomPlayer::CloseMenu() {
  for (int level = 0; level < 6 && MenuEsc::me; ++level) {
    game_.Tap(Key::Escape);
    Wait(0.4s);
  }
  Require(!MenuEsc::me && timing::TimeScale() > 0, "The menu does not give the game back");
}

bool RandomPlayer::ClickOn(std::string_view name) {
  for (const Ref<MenuButton>& widget : scene::FindAll<MenuButton>()) {
    if (widget->Name() != name) continue;
    game_.Click(GameDriver::PointOf(widget->Object(), {0.4f, 0.5f}));
    Wait(0.25s);
    return true;
  }
  return false;
}

// ---- Time

bool RandomPlayer::Await(const Condition& condition, GameDriver::Duration limit) {
  constexpr double kBetweenPictures = 0.5;  // (s)
  const double end = timing::RealTime() + limit.count();
  while (!condition()) {
    if (timing::RealTime() >= end) return false;
    const bool draw = display::HasGraphics() && std::fmod(timing::RealTime(), kBetweenPictures) < timing::kPhysicsStep;
    draw ? game_.DrawFrame() : game_.RunFrames();
  }
  return true;
}

void RandomPlayer::Wait(GameDriver::Duration time) {
  Await([] { return false; }, time);
}

void RandomPlayer::HoldTogether(std::initializer_list<Key> keys, GameDriver::Duration time) {
  for (const Key key : keys) game_.Press(key);
  Wait(time);
  for (const Key key : keys) game_.Release(key);
}

bool RandomPlayer::Note(Deed deed, bool done) {
  deeds_[deed] += done;
  return done;
}

}  // namespace kestro
