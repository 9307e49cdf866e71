/*
 * Tests how actors are stepped, how input reaches them, how the car pool creates and reuses them,
 * and how a car finds who is ahead. Probes stand in for actors where just the calls matter; the
 * pool tests use the game's real cars. Each test enters the yard first, because the player, the
 * pools and the clocks exist only in a running game.
 */
#include <deque>

#include "engine/platform/Store.h"
#include "game/actors/ControlTriggers.h"
#include "game/actors/input/JoySticks_Mapping.h"
#include "game/core/Radurido.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/CarControl.h"
#include "harness/VirtualPad.h"
#include "harness/YardTest.h"

namespace kestro {

namespace {

using But = InputBut::But;

/// An actor that only notes what happens to it.
struct Probe : Control {
  // Counts physics steps; a test sets it back to 0 before it measures.
  int steps = 0;
  // The names of the events in the order they came, each followed by a space.
  std::string events;

  void PreThread_FixedUp(bool) override { ++steps; }
  bool isNeedUpdateViewPos() override { return false; }
  void EventButStart(But, InputControl&) override { events += "start "; }
  void EventButChange(But, InputControl&) override { events += "change "; }
  void EventButEnd(But, InputControl&) override { events += "end "; }
};

class Actors : public YardTest {
 protected:
  static Probe& AddProbe() { return SceneObject::Create("Probe").Add<Probe>(); }
  float Value(But but) const { return player->input->buts->GetVal(but); }

  /// Empties the pool once its templates have loaded. Returns whether they did.
  bool EmptyWithEveryTemplate(ControlArray& pool) {
    // Waits for the templates first, so that none is still loading when the counts are taken.
    if (!RunUntil([&] { return std::ranges::all_of(pool.controls, &ControlArray::ControlItem::isLoaded); }))
      return false;
    // Actors in use go back to the cache first, so that clearing it takes them too. The frame
    // afterwards lets the removal finish.
    pool.Used2Cache();
    pool.RemoveAllCache();
    RunFrames();
    return true;
  }
};

TEST_F(Actors, AreSteppedOnceForEachPhysicsStep) {
  EnterYard();
  Probe& probe = AddProbe();
  // Eight frames at these scales make 8, 24 and 2 steps. The numbers are exact in binary, so they
  // can be compared without a tolerance.
  for (const float steps_a_frame : {1.f, 3.f, 0.25f}) {
    probe.steps = 0;
    timing::SetTimeScale(steps_a_frame);
    RunFrames(8);
    EXPECT_EQ(probe.steps, 8 * steps_a_frame);
  }
}

TEST_F(Actors, APauseStopsTheGameClockOnly) {
  EnterYard();
  Probe& probe = AddProbe();
  Tap(Key::KeypadEnter);
  ASSERT_TRUE(Radurido::me()->isPaused());
  // Both clocks are read after the pause has begun, so the frames of the tap do not count.
  const float game = nTime::Game(), wall = nTime::Ms();
  probe.steps = 0;
  Run(2s);
  EXPECT_EQ(probe.steps, 0);
  EXPECT_EQ(nTime::Game(), game);
  EXPECT_NEAR(nTime::Ms() - wall, 2000, 1);
}

TEST_F(Actors, AButtonRaisesItsEventsOnTheDriverAndOnHisVehicle) {
  EnterYard();
  Probe &driver = AddProbe(), &vehicle = AddProbe();
  driver.SetParentControl(&vehicle);
  InputBut& buttons = *InputControl::Create("Bot", InputControl::Type::Ai, &driver)->buts;
  // The steps build on each other. 0.2 is too little to count as a press; 0.5 starts one, with the
  // start before the change; the same value again and NAN raise nothing; 5 changes a button that
  // is already down; -1 lets it go, with the change before the end.
  const std::pair<float, const char*> kChanges[] = {{0.2f, "change "}, {0.5f, "start change "}, {0.5f, ""},
                                                    {NAN, ""},         {5, "change "},          {-1, "change end "}};
  for (const auto& [value, events] : kChanges) {
    buttons.SetValExternal(But::Car_Gaz, value);
    // The exchange empties the list, so each value is judged by its own events.
    EXPECT_EQ(std::exchange(driver.events, {}), events) << value;
    EXPECT_EQ(std::exchange(vehicle.events, {}), events) << value;
  }
  // Numbers outside the range of buttons are refused.
  EXPECT_FALSE(buttons.ButChange(30, 1) || buttons.ButChange(-1, 1));
}

TEST_F(Actors, KeyboardMouseAndPadAllReachThePlayer) {
  EnterYard();
  VirtualPad pad;
  // Longer than the three seconds between the game's searches for pads.
  Run(3.1s);
  pad.PushStick(VirtualPad::Side::kLeft, {-0.62f, 0});
  Press(Key::Mouse0);
  RunFrames(2);
  // The stick's 0.62 arrives as about 0.5, so the game does not pass its position on unchanged.
  EXPECT_NEAR(Value(But::Human_Left), 0.5f, 0.01f);
  EXPECT_EQ(Value(But::Human_Right), 0);
  EXPECT_EQ(Value(But::Human_Fire), 1);
  Press(Key::A);
  RunFrames();
  EXPECT_EQ(Value(But::Human_Left), 1) << "The keyboard comes first";

  // Blocking silences keys that are still held. Afterwards the held A counts again at once,
  // whereas the held mouse button does not.
  player->input->buts->isInputBlocked = true;
  RunFrames();
  EXPECT_EQ(Value(But::Human_Left) + Value(But::Human_Fire), 0);
  player->input->buts->isInputBlocked = false;
  RunFrames();
  EXPECT_EQ(Value(But::Human_Left), 1);
  EXPECT_EQ(Value(But::Human_Fire), 0) << "A mouse button has to be pressed anew";
}

TEST_F(Actors, ThePoolSpreadsItsTemplatesAndReusesWhatComesBack) {
  EnterYard();
  ControlArray& pool = *ControlArray::byType(ControlArray::Type::Car);
  const Ref<TrafficItem> first = pool.GetOrCreate(), second = pool.GetOrCreate();
  EXPECT_NE(first->Name(), second->Name());
  PutAt(*first->control, {10, 0.7f, 0});
  PutAt(*second->control, {20, 0.7f, 0});
  // The low health shows later whether reuse restores the actor: it must come back with 100.
  first->control->SetLive(20);
  second->holdNotBackToCach = true;

  // Both cars are within the 50 m, at 10 m and 20 m, so only the hold on the second can explain
  // that it stays.
  ControlArray::RemoveCarsNear(kYard, 50);
  EXPECT_FALSE(first->Object().IsActive());
  EXPECT_TRUE(second->Object().IsActive());
  EXPECT_EQ(pool.GetOrCreateByName(first->Name()), first);
  EXPECT_EQ(first->control->live(), 100);
}

TEST_F(Actors, ThePoolGrowsOnlyWithTheDemandOnceEveryTemplateHasAnActor) {
  EnterYard();
  ControlArray& pool = *ControlArray::byType(ControlArray::Type::Car);
  ASSERT_TRUE(EmptyWithEveryTemplate(pool));
  const int created = pool.createdCount;
  // Templates that have no actor yet; each may cost one creation below.
  const auto unseen = std::ranges::count(pool.controls, 0, &ControlArray::ControlItem::instancesCount);
  // Traffic's pace: a car wanted now and then, and the oldest of three sent back.
  constexpr int kInUse = 3;
  // With fewer unseen templates, the cars in use alone could account for the new actors.
  ASSERT_GT(unseen, kInUse);
  std::deque<Ref<TrafficItem>> cars;
  for (int i = 0; i < 40; ++i) {
    Run(6s);
    cars.push_back(pool.GetOrCreate());
    ASSERT_TRUE(cars.back());
    // The new car is fetched before the oldest goes back, so for a moment four are out.
    if (std::ssize(cars) > kInUse) {
      cars.front()->MoveToCache();
      cars.pop_front();
    }
  }
  // One actor for each unseen template, the three in use, and one for that moment with a fourth.
  // Forty requests that each created a car would go well beyond this.
  EXPECT_LE(pool.createdCount - created, unseen + kInUse + 1);
  for (const auto& item : pool.controls) EXPECT_GE(item->instancesCount, 1) << "Every template gets an actor";
}

TEST_F(Actors, AFullPoolGivesUpAFreeActorForOneThatFitsAndNothingWhileAllAreInUse) {
  EnterYard();
  ControlArray& pool = *ControlArray::byType(ControlArray::Type::Car);
  ASSERT_TRUE(EmptyWithEveryTemplate(pool));
  pool.mostBesideTraffic = 3;
  const int most = pool.MostActors();
  ASSERT_GE(most, 3);
  // Actors in use and free ones together, which is what the limit applies to.
  const auto size = [&] { return std::ssize(pool.used_items) + std::ssize(pool.free_items); };

  std::vector<Ref<TrafficItem>> cars;
  for (int i = 0; i < most; ++i) cars.push_back(pool.GetOrCreate());
  ASSERT_TRUE(std::ranges::all_of(cars, [](const auto& car) { return !!car; }));
  EXPECT_FALSE(pool.GetOrCreate()) << "Every actor is in use";

  const Ref<TrafficItem> back = cars.front();
  const std::string back_name = back->Name();
  back->MoveToCache();
  // The single free actor is the one that the condition turns down, so the pool has to replace it
  // to answer.
  const Ref<TrafficItem> other = pool.GetOrCreate([&](Control& car) { return car.Name() != back_name; });
  ASSERT_TRUE(other);
  EXPECT_NE(other->Name(), back_name);
  // The actor given up is gone after a frame, and `back` then tests false.
  RunFrames();
  EXPECT_FALSE(back) << "The free actor that did not fit gave up its place";
  EXPECT_EQ(size(), most);
}

TEST_F(Actors, TheWayAheadIsANarrowingCone) {
  EnterYard();
  Control& car = Spawn(ControlArray::Type::Car, {20, 0.7f, 0});
  // Nearer than the one ahead, but 2.1 m to the side, so `GetForwardNear` must pass over it while
  // `GetForwardNearPlayer` still reports it.
  Control& aside = Spawn(ControlArray::Type::Human, {22.1f, 0, 6});
  Control& ahead = Spawn(ControlArray::Type::Human, {20, 0, 9});
  // Gives the car's triggers time to notice both.
  Run(0.5s);
  float distance = 0;
  EXPECT_EQ(car.triggers->GetForwardNear(distance), &ahead);
  EXPECT_NEAR(distance, 9, 0.2f);
  EXPECT_EQ(car.triggers->GetForwardNearPlayer(distance), &aside);
  ahead.Object().DestroyNow();
  // The one at the side is still there, and must not take the place of the one ahead.
  EXPECT_FALSE(car.triggers->GetForwardNear(distance));
}

}  // namespace

}  // namespace kestro
