/*
 * Checks the ground that play tests stand on: clocks that follow simulated time, a store that
 * keeps only what was saved, equal games from equal seeds, and a pad with a fixed layout. Each
 * test boots its own game, with an empty scene unless the world itself matters. Runs that come
 * before it go through InEarlierRun and leave their results in the store or a file.
 */
#include <fstream>
#include <thread>

#include "engine/input/Input.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timing.h"
#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
#include "game/core/math/mRandom.h"
#include "harness/PlayTest.h"
#include "harness/VirtualPad.h"
#include "support/TemporaryFolder.h"

namespace kestro {
namespace {

class Harness : public PlayTest {
 protected:
  void BootEmpty() {
    Boot({.scene = "Empty", .prepare = [] { scene::Register("Empty", [](SceneObject&) {}); }});
  }
};

TEST_F(Harness, AllClocksRunOnVirtualTime) {
  BootEmpty();
  const double real = timing::RealTime(), game = timing::GameTime();
  EXPECT_FALSE(RunUntil([] { return false; }, 100s));
  EXPECT_NEAR(timing::RealTime() - real, 100, 1e-3);
  EXPECT_NEAR(timing::GameTime() - game, 100, 1e-3);
  // Loading budgets count readings of the work clock, not the time that the machine took.
  constexpr double kOneReading = 10e-6;
  // Two readings must lie just one step of 10 µs apart; a clock that followed the machine would
  // show the 0.02 s slept as well.
  const double work = timing::WorkClock();
  std::this_thread::sleep_for(20ms);
  EXPECT_NEAR(timing::WorkClock() - work, kOneReading, 1e-9);
}

TEST_F(Harness, ARestartFindsOnlyWhatWasSaved) {
  const auto boot_and_store = [this](const char* key) {
    BootEmpty();
    store::SetInt(key, 1);
  };
  // The second run boots on the store that the first left, so the first key must also outlast the
  // crash that follows it.
  InEarlierRun([&] { boot_and_store("before quitting"); });
  InEarlierRun([&] { boot_and_store("before crashing"); }, Ending::kCrash);
  BootEmpty();
  EXPECT_TRUE(store::Has("before quitting"));
  EXPECT_FALSE(store::Has("before crashing"));
}

TEST_F(Harness, OneSeedPlaysOneGameHoweverBusyTheMachine) {
  const auto play = [this] {
    Boot({.seed = 7});
    std::string objects;  // Frame by frame, while the town streams in.
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      objects += Format("{} ", scene::ObjectCount());
    }
    EnterStreet();
    Run(20s);
    // Drawing from a copy shows where the generator stands without moving it on; a single extra
    // draw during play would change the number.
    Random next_draw = mRandom::rd;
    const Vec3 player = InputControl::GetFirstUser()->current->body_pos;
    return Format("objects {}then {}, {} frames, player at {} {} {}, next draw {}", objects, scene::ObjectCount(),
                  timing::FrameCount(), player.x, player.y, player.z, next_draw.Value());
  };
  TemporaryFolder elsewhere;
  const std::filesystem::path earlier_game = elsewhere.Path() / "game";
  InEarlierRun([&] { std::ofstream(earlier_game) << play(); }, Ending::kCrash);
  // Without this the second game would start from the first one's saves; the text to compare lies
  // outside the profile.
  for (const auto& entry : std::filesystem::directory_iterator(Profile())) std::filesystem::remove_all(entry);

  std::string expected;
  std::getline(std::ifstream(earlier_game), expected);
  EXPECT_EQ(play(), expected);
}

TEST_F(Harness, APadArrivesInTheGamesLayout) {
  BootEmpty();
  std::optional<VirtualPad> pad(std::in_place, "Blue Pad");
  RunFrames();
  ASSERT_EQ(input::PadNames().size(), 1u);
  EXPECT_EQ(input::PadNames()[0], "Blue Pad");
  EXPECT_EQ(input::PadAxis(0, 5), 0);

  pad->PushStick(VirtualPad::Side::kLeft, {0.1f, 0.2f});
  pad->PushStick(VirtualPad::Side::kRight, {-0.4f, -0.5f});
  pad->PullTrigger(VirtualPad::Side::kLeft, 0.3f);
  pad->PullTrigger(VirtualPad::Side::kRight, 1);
  using enum VirtualPad::Button;
  for (const auto button : {kUp, kRight}) pad->Press(button);
  RunFrames();
  // Stick y comes out with its sign turned, 0.2 as -0.2 and -0.5 as 0.5; the triggers are axes 2
  // and 5, and the held directions fill the last two.
  const float kAxes[] = {0.1f, -0.2f, 0.3f, -0.4f, 0.5f, 1, 1, -1};
  for (int axis = 0; axis < std::ssize(kAxes); ++axis) EXPECT_NEAR(input::PadAxis(0, axis), kAxes[axis], 1e-3f) << axis;

  int number = 0;
  for (const auto button :
       {kA, kB, kX, kY, kLeftShoulder, kRightShoulder, kBack, kStart, kGuide, kLeftStick, kRightStick}) {
    pad->Press(button);
    RunFrames();
    EXPECT_TRUE(input::WentDown(PadButtonKey(0, number))) << number;
    ++number;
  }
  pad.reset();
  RunFrames();
  // The slot of an unplugged pad stays in the list with an empty name.
  EXPECT_EQ(input::PadNames()[0], "");
}

}  // namespace
}  // namespace kestro
