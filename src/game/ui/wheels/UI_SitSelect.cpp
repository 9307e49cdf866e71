/*
 * Runs the seat wheel, from the press of a button to a walk, a change of seat or an exit. Opening
 * starts a clock with the canvas still hidden; a release within the tap time picks the action by
 * itself, while a longer hold fills the sectors, shows them and lets the cursor light one. A lit
 * sector is run when the wheel's object is disabled, so closing is what carries out the choice.
 * Sectors keep the car, seat and occupant found at the last fill, and the later steps rely on
 * that.
 */
#include "game/ui/wheels/UI_SitSelect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/input/Input.h"
#include "engine/scene/EnumNames.h"
#include "game/actors/hVR.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/input/hCursor.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/startup/Localize.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/vehicles/seats/Sitdown.h"

namespace kestro {

namespace {

using Type = UI_SitSelect::Type;
using Side = PlayerEnterTo::Side;

bool isLeft(Type type) { return type == Type::Sit_f_l || type == Type::Sit_b_l; }
bool isForward(Type type) { return type == Type::Sit_f_l || type == Type::Sit_f_r; }
bool IsExit(Type type) { return type == Type::Exit_l || type == Type::Exit_r; }

Type SeatType(bool forward, bool left) {
  if (forward) return left ? Type::Sit_f_l : Type::Sit_f_r;
  return left ? Type::Sit_b_l : Type::Sit_b_r;
}

// From the middle both sides are within reach. From the left it is the left seats, front and back.
bool IsReachableFrom(Type seat, Side side) { return side == Side::Middle || isLeft(seat) == (side == Side::Left); }

}  // namespace

// `Sit_b_r` becomes {false, 2}, and a front seat has row 1. An exit would come out as row 1 too,
// so the callers here sort the exits out first.
SitID UI_SitSelect::Type2SitID(Type type) {
  const bool back = type == Type::Sit_b_l || type == Type::Sit_b_r;
  return {.isLeft = isLeft(type), .zIndex = static_cast<uint8_t>(back ? 2 : 1)};
}

// ---- A sector

UI_SitSelect::It::It(UiImage& image, Type sector_type)
    : img(image),
      type(sector_type),
      sterring(nHelp::GetChildByName<UiImage>(image.Object(), "Stering")),
      selectPoint(nHelp::GetChildByName<UiRect>(image.Object(), "selectPoint")) {}

// The seat is found by its occupant. Row 1 is the front and any other row counts as the back;
// `Count` also comes back when no seat of the car holds the player.
Type UI_SitSelect::It::GetCurSitType(const Control& player) {
  if (!player.parent_control) return Type::Count;
  for (const Ref<Sitdown>& seat : player.parent_control->sitdowns) {
    if (seat->who_sit_here() == &player) return SeatType(seat->sitID.zIndex == 1, seat->sitID.isLeft);
  }
  return Type::Count;
}

Type UI_SitSelect::It::NegaiveSize(Type type1) {
  // Relies on the seats being declared before the exits. `Sit_b_l` gives `Sit_b_r`; an exit is
  // logged and returned as it is.
  if (type1 < Type::Exit_l) return SeatType(isForward(type1), !isLeft(type1));
  LogError("Unknown negative site for {}", EnumName(type1));
  return type1;
}

void UI_SitSelect::It::UpAcitve(Control* enterTo, const Control* player) {
  last_enter_to = enterTo;
  // The seat comes first, since the occupant, the steering mark and the sector's visibility are
  // all read from it. Exits have no seat and show whenever there is a car.
  sit_down = enterTo && !IsExit(type) ? PlayerEnterTo::FindSeat(*enterTo, Type2SitID(type)) : nullptr;
  who_sit_here = sit_down ? sit_down->who_sit_here() : nullptr;
  UpSterringEnable();
  img->Object().SetActive(enterTo && (IsExit(type) || sit_down));
  // Nobody climbs over a back rest.
  const bool seated = player && player->parent_control;
  // A seated player can pick seats of his own row and the exits; one on foot can pick them all.
  canUse = IsExit(type) || !seated || isForward(type) == isForward(GetCurSitType(*player));
}

void UI_SitSelect::It::UpSterringEnable() const {
  if (sterring) sterring->Object().SetActive(sit_down && sit_down->steering_wheel);
}

bool UI_SitSelect::It::canEnterHereInOnline(Side playerSide) const {
  return !who_sit_here && IsReachableFrom(type, playerSide);
}

Vec2 UI_SitSelect::It::GetAncoredPosition() const {
  const Vec2 within = selectPoint ? selectPoint->AnchoredPosition() : Vec2{};
  // An image mirrored by a negative x scale turns its inner offset around: a point at (40, 0)
  // counts as (-40, 0).
  return img->Rectangle().AnchoredPosition() + within * Sign(img->Object().LocalScale().x);
}

void UI_SitSelect::It::doEvent(const InputControl* inputControl) const {
  const Ref<PlayerControl> player = inputControl ? inputControl->currentPlayer() : nullptr;
  // Without a player, or on a sector last filled with no car, there is nothing to act on. On foot
  // an exit sector does nothing either.
  if (!player || !last_enter_to) return;
  if (player->parent_control) return MoveOrLeave(*player);
  if (!IsExit(type)) PlyaerWaitSitHere(*player);
}

void UI_SitSelect::It::MoveOrLeave(PlayerControl& player) const {
  const Type current = GetCurSitType(player);
  if (!IsExit(type)) {
    if (type != current) player.enterTo->SwithSit(Type2SitID(type), false);
    return;
  }
  const bool to_the_left = type == Type::Exit_l;
  // From `Sit_f_l`, `Exit_l` leaves at once, while `Exit_r` first asks for `Sit_f_r`, the seat of
  // the same row beside that door.
  if (isLeft(current) == to_the_left) return player.ExitFromParent();
  player.enterTo->SwithSit(Type2SitID(SeatType(isForward(current), to_the_left)), true);
}

void UI_SitSelect::It::PlyaerWaitSitHere(PlayerControl& player) const {
  PlayerEnterTo& walk = *player.enterTo;
  // The door is on the side where the player stands: one who wants `Sit_f_r` from the left starts
  // with the door of `Sit_f_l`.
  Type door = IsReachableFrom(type, walk.GetSideByCar(*last_enter_to)) ? type : NegaiveSize(type);
  // A door that opens against a wall or another car would have him walk into it for as long as the key is not let
  // go of: the seat across the car has a door of its own.
  const Type across = NegaiveSize(door);
  // The far door is taken only if it can be used itself. With both blocked the near one stays.
  if (!walk.CanGetInBy(*last_enter_to, Type2SitID(door)) && walk.CanGetInBy(*last_enter_to, Type2SitID(across))) {
    door = across;
  }
  if (door == type) return walk.SetSitTo(*last_enter_to, Type2SitID(type));
  // The door and the wanted seat differ here, so both are passed: he gets in by the first to sit
  // in the second.
  walk.SetSitTo(*last_enter_to, Type2SitID(door), Type2SitID(type));
}

// ---- The wheel

void UI_SitSelect::WhenCreated() {
  for (const auto& [type, name] : kEnumEntries<Type>) {
    if (type == Type::Count) continue;
    const Ref<SceneObject> sector = Object().FindDescendant(name);
    if (const Ref<UiImage> image = sector ? sector->Get<UiImage>() : nullptr) {
      // `lastSelectImage` points into this vector, so nothing may be added to it once a sector has
      // been lit.
      items.emplace_back(*image, type);
    } else {
      LogError("Not found by type {}", name);
    }
  }
  StartClosed();
}

void UI_SitSelect::SetVisible(bool b, InputControl* input) {
  if ((b && MenuEsc::me) || b == isStartSelect) return;
  // Closing before the canvas has been shown is a tap. It is handled while `inputOpen` still holds
  // the one who opened the wheel, and it leaves no sector lit, so that WhenDisabled does not act a
  // second time.
  if (!b && inputOpen && !showAfterTime) UpVisibleBySubType(true);
  isStartSelect = b;
  hCursor::OverrideGUI(this, b);
  Object().SetActive(b);
  // Replaced after the object is switched off, because WhenDisabled hands the old value to the
  // chosen sector.
  inputOpen = input;
  CenterCursor();
  openTime = nTime::Ms();
  canvas->SetEnabled(false);
  showAfterTime = false;
  hCursor::CheckState();
}

void UI_SitSelect::WhenDisabled() {
  isStartSelect = false;
  // The choice is cleared before it runs, so disabling again cannot repeat it.
  if (const It* chosen = std::exchange(lastSelectImage, nullptr)) chosen->doEvent(inputOpen);
  ReleaseCamera();
}

void UI_SitSelect::FrameStep() {
  constexpr float kLongestTapMs = 250;
  hVR::UpToVr(*canvas, false);
  if (!showAfterTime) {
    // At exactly 250 ms the wheel still waits. Past that the sectors are filled once, without the
    // tap's action.
    if (nTime::Ms() - openTime <= kLongestTapMs) return;
    showAfterTime = true;
    canvas->SetEnabled(true);
    UpVisibleBySubType(false);
  }
  PlaceCursor(GetOffset(input::MouseAxes()));
  UpSelectImg();
}

void UI_SitSelect::UpVisibleBySubType(bool is_Auto_Action) {
  lastSelectImage = nullptr;
  const Ref<PlayerControl> player = inputOpen ? inputOpen->currentPlayer() : nullptr;
  Ref<Control> car;
  // The car he sits in, or else the one he could get into from where he stands.
  if (player) car = player->parent_control ? player->parent_control : player->enterTo->CanInterTo();
  for (It& sector : items) sector.UpAcitve(car, player);
  txt->SetText(car ? "seat_choose" : "seat_no_car");
  CenterCursor();
  if (!car || !is_Auto_Action) return;

  if (player->parent_control) {
    // In any other state the tap has no effect on a seated player.
    if (player->InCar->carState() == PlayerInCar::CarState::InCar) player->ExitFromParent();
  } else if (const It* seat = BestSeat(*player, *car)) {
    seat->doEvent(inputOpen);
  }
}

const UI_SitSelect::It* UI_SitSelect::BestSeat(const PlayerControl& player, const Control& car) const {
  const bool single = NetManager::isSingleMode();
  // Alone, the side is set to the middle, which makes every seat reachable.
  const Side side = single ? Side::Middle : player.enterTo->GetSideByCar(car);
  const auto driver =
      std::ranges::find_if(items, [](const It& it) { return it.sit_down && it.sit_down->steering_wheel; });
  // In single mode the driver's seat is taken even if somebody sits in it. Online it has to be
  // empty and on the player's side; failing that, the first free seat in the order of types is
  // taken, or none.
  if (driver != items.end() && (single || driver->canEnterHereInOnline(side))) return &*driver;
  const auto free =
      std::ranges::find_if(items, [&](const It& it) { return it.sit_down && it.canEnterHereInOnline(side); });
  return free != items.end() ? &*free : nullptr;
}

void UI_SitSelect::UpSelectImg() {
  constexpr float kReach = 80, kUnusableOpacity = 0.45f;
  constexpr Color kUsable{1, 1, 1, 0.95f}, kUnusable{0.2f, 0.2f, 0.2f, 0.8f};
  const It* nearest = nullptr;
  float least = kReach;
  for (const It& sector : items) {
    if (!sector.canUse || !sector.img->IsActiveAndEnabled()) continue;
    const float distance = DistanceBetween(sector.GetAncoredPosition(), tempCursor->AnchoredPosition());
    // `least` starts as the reach, so a sector at exactly 80 is out. Of two at 60 and 50 the
    // second wins. With nothing in reach the last choice stays lit.
    if (distance >= least) continue;
    least = distance;
    nearest = &sector;
  }
  if (nearest && nearest != lastSelectImage) {
    lastSelectImage = nearest;
    txt->SetText(EnumName(nearest->type));
  }
  for (const It& sector : items) {
    Paint(*sector.img, sector.canUse ? kUsable : kUnusable, &sector == lastSelectImage);
    // The marks fade on a seat that cannot be taken; its dark panel still closes the wheel.
    for (const char* mark : {"Icon", "Stering"}) {
      if (const Ref<SceneObject> child = sector.img->Object().FindChild(mark))
        child->GetOrAdd<UiOpacity>().alpha = sector.canUse ? 1 : kUnusableOpacity;
    }
  }
}

}  // namespace kestro
