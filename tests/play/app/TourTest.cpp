// A newcomer's first evening, in the order in which one would show the game to a friend: from an empty profile, with
// keys and the mouse only, through the menu and the street, out of the game and back in.

#include <fstream>

#include "RandomPlayer.h"
#include "content/bake/city/Places.h"
#include "engine/physics/Contact.h"
#include "engine/platform/Process.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Timing.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/startup/Loading.h"
#include "game/ui/menus/AskBoxUI.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/menus/MenuSetTopGroup.h"
#include "game/ui/menus/MenuTopPanel.h"
#include "game/vehicles/CarControl.h"
#include "game/weapons/Weapone.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/PlayTest.h"

namespace kestro {
namespace {

constexpr uint64_t kSeed = 5;

PlayerControl& Player() { return *InputControl::firstUser->currentPlayer(); }
bool IsSeated() { return Player().InCar->carState() == PlayerInCar::CarState::InCar; }
std::string Page() { return MenuTopPanel::me->cur ? MenuTopPanel::me->cur->Name() : ""; }
bool IsPlaying() { return !Loading::me && !MenuEsc::me && timing::TimeScale() > 0; }

int RoundsOfGuns() {
  int rounds = 0;
  for (const Ref<Weapone>& weapon : Player().weapones) rounds += weapon->itemCount() + weapon->itemAdditionalsCount();
  return rounds;
}

/// The nearest car on the move with somebody at its wheel.
Ref<Control> NearestDrivenCar() {
  Ref<Control> nearest;
  const auto distance = [](const Control& car) { return DistanceBetween(car.body_pos, Player().body_pos); };
  for (const Ref<Control>& actor : Control::controls) {
    if (!actor->ToCar() || actor->isDead() || actor->child_controls.empty() || actor->isContainUser()) continue;
    if (!nearest || distance(*actor) < distance(*nearest)) nearest = actor;
  }
  return nearest;
}

class Tour : public PlayTest {
 protected:
  std::filesystem::path RoundsFile() const { return Profile() / "rounds left"; }
};

TEST_F(Tour, AFirstEveningFromMenuToQuitAndBack) {
  InEarlierRun([&] {
    Boot({.seed = kSeed});
    WaitForMenu();
    RandomPlayer me(*this, kSeed);

    ASSERT_TRUE(me.ClickOn("Settings"));
    EXPECT_EQ(Page(), "SettingsPage");
    me.ClickOn("Back");
    EXPECT_EQ(Page(), "");
    ASSERT_TRUE(me.ClickOn("Play"));
    ASSERT_TRUE(me.Await(IsPlaying, 5min)) << "the street never loads";

    // His own car stands at the kerb beside him. Held straight on, it runs up the street without a knock.
    const auto at_home = [](const Ref<Control>& actor) {
      return actor->ToCar() && DistanceBetween(actor->body_pos.XZ(), places::kHomeCar.position.XZ()) < 0.5f;
    };
    ASSERT_TRUE(me.Await([&] { return std::ranges::any_of(Control::controls, at_home); }, 5s)) << "no car at home";
    Tap(Key::E);
    ASSERT_TRUE(me.Await(IsSeated, 12s)) << "the player never gets into his car";
    CarControl& home_car = *Player().parent_control->ToCar();
    int knocks = 0;
    home_car.CollisionEvent = [&](const Contact& contact, bool begins, SceneObject&) {
      knocks += begins && !contact.other_body;
    };
    Press(Key::W);
    me.Wait(3s);
    Release(Key::W);
    home_car.CollisionEvent = nullptr;
    EXPECT_EQ(knocks, 0) << "the car meets something on its way up the street";
    EXPECT_GT(DistanceBetween(home_car.body_pos, places::kHomeCar.position), 8) << "the car is stuck at home";
    Tap(Key::E);
    ASSERT_TRUE(me.Await([] { return !Player().parent_control; }, 12s)) << "the player never gets out";

    me.Walk();
    EXPECT_EQ(me.Count(RandomPlayer::Deed::kWalked), 1);

    me.Teleport(places::kDowntown);
    ASSERT_TRUE(me.Await([] { return !!NearestDrivenCar(); }, 20s)) << "no traffic downtown";
    const Ref<Control> car = NearestDrivenCar();
    const Ref<Control> driver = car->child_controls.front();
    ASSERT_TRUE(me.Approach(car, 6));
    Tap(Key::E);
    ASSERT_TRUE(me.Await(IsSeated, 12s)) << "the player never gets in";
    EXPECT_EQ(Player().parent_control, car);
    EXPECT_TRUE(driver && driver->isAlive() && !driver->parent_control) << "the driver is still inside";

    // Flat out and then hard over, until the car meets something at the roadside.
    const float health = car->live();
    Press(Key::W);
    me.Wait(3s);
    EXPECT_GT(car->linM, 5) << "the car does not drive";
    Press(Key::D);
    EXPECT_TRUE(me.Await([&] { return car->live() < health; }, 20s)) << "the car never crashes";
    Release(Key::D);
    Release(Key::W);

    me.Fight();
    EXPECT_EQ(me.Count(RandomPlayer::Deed::kLeftCar), 1);
    EXPECT_EQ(me.Count(RandomPlayer::Deed::kLandedBlow), 1);
    me.WaitToWake();
    me.Shoot();
    EXPECT_EQ(me.Count(RandomPlayer::Deed::kPickedUpGun), 1);
    EXPECT_GE(me.Count(RandomPlayer::Deed::kShot), 1);
    // A quick click, let go before the game's next frame, as a touch pad's tap is, fires too.
    const Ref<Weapone> gun = Player().selectWeapone;
    ASSERT_TRUE(me.Await([&] { return gun->itemCount() > 0; }, 5s)) << "the gun is never loaded";
    const int rounds = gun->itemCount();
    Press(Key::Mouse0);
    Release(Key::Mouse0);
    me.Wait(1s);
    EXPECT_EQ(gun->itemCount(), rounds - 1) << "a quick click fires nothing";

    me.Die();
    EXPECT_TRUE(Player().isDead());
    me.WaitToWake();
    EXPECT_TRUE(Player().isAlive());

    me.OpenMenu();
    for (int click = 0; click < 4 && WeatherManager::me->cur->name != "Night"; ++click) me.ClickOn("TimeWeather");
    me.CloseMenu();
    me.Wait(1s);
    EXPECT_EQ(render::Globals().GetFloat("_Night"), 1) << "the night never falls";

    me.BrowseMap();
    EXPECT_EQ(me.Count(RandomPlayer::Deed::kOpenedMap), 1);

    std::ofstream(RoundsFile()) << RoundsOfGuns();
    me.OpenMenu();
    me.ClickOn("Exit");
    me.Wait(0.3s);  // The box takes no click at once, which could be the rest of a double-click.
    me.ClickOn("Yes");
    EXPECT_TRUE(process::IsQuitRequested());
  });

  int rounds_left = -1;
  std::ifstream(RoundsFile()) >> rounds_left;
  Boot({.seed = kSeed});
  EnterStreet();
  EXPECT_GT(Player().weapones.size(), 1u) << "the guns are gone";
  EXPECT_EQ(RoundsOfGuns(), rounds_left);
}

}  // namespace
}  // namespace kestro
