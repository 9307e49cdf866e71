/*
 * Plays the choosing of a car seat from start to finish: a car is parked near the player, a key,
 * pad or mouse gesture picks a sector, and the game runs until the player's seat and car state
 * agree with it. The fixture holds the parking and the waiting, so each test parks first, then
 * gestures, then asks where the player ended up.
 */
#include "HudTest.h"
#include "game/core/input/hCursor.h"
#include "game/ui/wheels/UI_SitSelect.h"
#include "harness/VirtualPad.h"

namespace kestro {
namespace {

using Sector = UI_SitSelect::Type;
using State = PlayerInCar::CarState;

class SeatWheel : public HudTest {
 protected:
  // Directions of nearly unit length, x to the right and y to the front: {0.5, 0.87} points about
  // 60 degrees above the horizontal.
  static constexpr Vec2 kFrontRight{0.5f, 0.87f}, kBackLeft{-0.5f, -0.87f};

  Sector Seat() const { return UI_SitSelect::It::GetCurSitType(*player); }
  // Sector::Count stands for being in no seat, so it is paired with State::None. The result is
  // taken before the two further seconds, which run even when the wait of 20 seconds fails.
  [[nodiscard]] bool EndsIn(Sector seat) {
    const State state = seat == Sector::Count ? State::None : State::InCar;
    const bool arrived = RunUntil([&] { return Seat() == seat && CarState() == state; }, 20s);
    Run(2s);
    return arrived;
  }
  static int ShownSectors() {
    return std::ranges::count_if(Hud().sitSelect->items, [](const auto& it) { return it.img->IsActiveAndEnabled(); });
  }
  /// A saloon: the pool's first car may have only two seats.
  Ref<Control> ParkSaloon() {
    const Ref<Control> car = ControlArray::byType(ControlArray::Type::Car)->GetOrCreateByName("Lexi")->control;
    PutAt(*car, {4, 0.7f, 0});
    Run(1s);
    return car;
  }
};

TEST_F(SeatWheel, ATapOfTheKeyOrOfThePadTakesTheWheelAndAnotherLeaves) {
  ParkSaloon();
  Tap(kEnterKey);
  ASSERT_TRUE(EndsIn(Sector::Sit_f_l));
  Tap(kEnterKey);
  EXPECT_TRUE(EndsIn(Sector::Count));
  EXPECT_TRUE(hCursor::overrideGUI.empty());

  VirtualPad pad;
  Run(4s);
  const auto tap = [&] {
    pad.Press(VirtualPad::Button::kY);
    RunFrames(3);
    pad.Release(VirtualPad::Button::kY);
  };
  tap();
  ASSERT_TRUE(EndsIn(Sector::Sit_f_l));
  tap();
  EXPECT_TRUE(EndsIn(Sector::Count));
}

TEST_F(SeatWheel, ReachesTheFarSeatAndLeavesByTheOtherDoorOfTheSameRow) {
  const Ref<Control> car = ParkSaloon();
  Choose(kEnterKey, kFrontRight);
  ASSERT_TRUE(EndsIn(Sector::Sit_f_r));

  Choose(kEnterKey, kBackLeft);
  Run(3s);
  EXPECT_EQ(Seat(), Sector::Sit_f_r) << "the back row cannot be chosen from the front";

  // From the right seat the way out leads through the left one, so that seat is awaited before the
  // player is out.
  Choose(kEnterKey, kLeft);
  ASSERT_TRUE(RunUntil([&] { return Seat() == Sector::Sit_f_l; }, 10s));
  ASSERT_TRUE(EndsIn(Sector::Count));
  EXPECT_LT(player->body_pos.x, car->body_pos.x);
}

TEST_F(SeatWheel, APadChoosesWithItsRightStickAndTheChoiceOutlastsTheStick) {
  ParkSaloon();
  VirtualPad pad;
  Run(4s);
  pad.Press(VirtualPad::Button::kY);
  pad.PushStick(VirtualPad::Side::kRight, kBackLeft);
  RunFrames(30);
  // The stick is centred for ten frames while the button is still held, so the release has only
  // the remembered choice to go by.
  pad.PushStick(VirtualPad::Side::kRight, {});
  RunFrames(10);
  pad.Release(VirtualPad::Button::kY);
  EXPECT_TRUE(EndsIn(Sector::Sit_b_l));
}

// On a software rasteriser a picture may take six logic frames: the mouse's motion is shared among them, and all of it
// has to reach the marker.
TEST_F(SeatWheel, AtTenPicturesASecondTheMouseStillChoosesTheSeat) {
  constexpr int kFramesPerPicture = 6;
  ParkSaloon();
  Press(kEnterKey);
  for (int picture = 0; picture < 4; ++picture) RunSlowPicture(kFramesPerPicture);
  for (int picture = 0; picture < 2; ++picture) {
    // Each picture gets 18 * 6 = 108 units of motion, 18 for each logic frame, and the two
    // pictures 216.
    MoveMouseBy(kFrontRight.Normalized() * 18 * kFramesPerPicture);
    RunSlowPicture(kFramesPerPicture);
  }
  Release(kEnterKey);
  RunSlowPicture(kFramesPerPicture);
  EXPECT_TRUE(EndsIn(Sector::Sit_f_r));
}

TEST_F(SeatWheel, ForgetsACarThatIsGoneOrFarAway) {
  const Ref<Control> car = ParkSaloon();
  PointWheel(kEnterKey, kFrontRight);
  EXPECT_EQ(ShownSectors(), 6);
  // The car goes while the wheel is still open on it, so the release comes with a choice made but
  // no car left.
  car->Object().DestroyNow();
  Release(kEnterKey);
  RunFrames(2);
  EXPECT_FALSE(Hud().sitSelect->lastSelectImage);

  PointWheel(kEnterKey, kFrontRight);
  EXPECT_EQ(ShownSectors(), 0);
  EXPECT_FALSE(Hud().sitSelect->lastSelectImage);
}

}  // namespace
}  // namespace kestro
