#include "CharacterTest.h"
#include "content/bake/cars/CarDesign.h"
#include "engine/math/Random.h"
#include "engine/platform/Format.h"

namespace kestro {
namespace {

/// Gets in and out of every car in turn, from anywhere round it, on a slab that is tilted anew each time.
class Rounds : public CharacterTest {
 protected:
  void Play(int rounds) {
    Start();
    GoToYard();
    slab_ = AddBlock(kSlab, {40, 0.5f, 40});
    const auto designs = bake::CarDesigns();
    for (int round = 0; round < rounds && !HasFailure(); ++round)
      PlayRound(round, designs[round % designs.size()].name);
  }

 private:
  static constexpr Vec3 kSlab{0, 8, 0};
  static constexpr float kSteepest = 15;

  void PlayRound(int round, std::string_view name) {
    const float slope = random_.Range(0, kSteepest), bearing = random_.Range(0, 360);
    SCOPED_TRACE(Format("Round {}: {} on {:.0f} degrees, from {:.0f}", round, name, slope, bearing));
    slab_->SetRotation(Quat::FromEuler(slope, 0, 0) * AnyHeading());
    CarControl& car = SpawnCar(name, {});
    car.body->SetPose(OnSlab(Vec3::kUp * car.buttomY), slab_->Rotation());
    PutAt(*player, OnSlab(Quat::FromEuler(0, bearing, 0) * Vec3{0, 0, random_.Range(4.5f, 7)}) - kYard,
          random_.Range(0, 360));
    Run(1s);

    const SitID seat = SetOff(round % 3, car);
    ASSERT_TRUE(Reaches(State::InCar)) << "at " << testing::PrintToString(Beside(car));
    ASSERT_TRUE(RunUntil([&] { return player->enterTo->sit_data->sitID == seat; }, 3s));
    Run(Duration(random_.Range(0, 1.5f)));
    const bool to_the_left = random_.Range(0, 1) < 0.5f;
    to_the_left == seat.isLeft ? Tap(Key::E) : ChooseOnWheel(to_the_left ? Choice::Exit_l : Choice::Exit_r);
    ASSERT_TRUE(Reaches(State::None));
    Run(1500ms);

    const Vec3 beside = Beside(car);
    EXPECT_TRUE(player->isCanMove());
    EXPECT_EQ(player->live(), Control::kStartHealth);
    EXPECT_NEAR(beside.x, to_the_left ? -1.5f : 1.5f, 0.5f);
    EXPECT_NEAR(beside.y, -car.buttomY, 0.15f);
    ControlArray::byType(ControlArray::Type::Car)->ToFreeArr(car.Object());
  }

  /// Starts him towards a seat in one of three ways, and returns that seat.
  SitID SetOff(int way, CarControl& car) {
    if (way == 2) {
      const auto choice = static_cast<Choice>(random_.RangeInt(0, std::ssize(car.sitdowns)));
      ChooseOnWheel(choice);
      return UI_SitSelect::Type2SitID(choice);
    }
    // Left to himself he takes the nearer door; sent to the driver's, he may have to walk right round the car.
    way == 0 ? Tap(Key::E) : player->enterTo->SetSitTo(car, kDriver);
    return kDriver;
  }

  Quat AnyHeading() { return Quat::FromEuler(0, random_.Range(0, 360), 0); }
  Vec3 OnSlab(Vec3 point) const { return kYard + kSlab + slab_->Rotation() * (point + Vec3::kUp * 0.25f); }
  Vec3 Beside(const Control& car) const { return car.body_rot_inv * (player->body_pos - car.body_pos); }

  Ref<SceneObject> slab_;
  Random random_{6};
};
RUN_HEADLESS_AND_DRAWN(Rounds);

TEST_P(Rounds, EveryCarIsEnteredAndLeftOnASlope) { Play(8); }

using LongRounds = Rounds;
RUN_HEADLESS_AND_DRAWN(LongRounds);

TEST_P(LongRounds, TwoHundredNeverLeaveHimStuck) { Play(200); }

}  // namespace
}  // namespace kestro
