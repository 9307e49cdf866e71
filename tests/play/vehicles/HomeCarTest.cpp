// The first drive of a new game, from the car at the kerb outside home, with the keys a newcomer presses.

#include <gmock/gmock.h>

#include <map>

#include "content/bake/city/Places.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/ControlArray.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/TrafficItem.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/core/physics/hPhysics.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/lights/CarLight.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/PlayTest.h"

namespace kestro {
namespace {

// Starts a new game and seats the player in the home car, as a newcomer does: one tap of E.
class HomeCar : public PlayTest {
 protected:
  CarControl& SeatedInTheHomeCar() {
    Boot();
    EnterStreet();
    PlayerControl& player = *InputControl::firstUser->currentPlayer();
    Run(1s);
    Tap(Key::E);
    EXPECT_TRUE(RunUntil([&] { return player.InCar->carState() == PlayerInCar::CarState::InCar; }, 12s));
    return *player.parent_control->ToCar();
  }
};

// A newcomer gets in and holds W, without steering: the car runs straight up its street along the kerb, over the side
// street's mouth, meets nothing on the way to the avenue, and stays in the street.
TEST_F(HomeCar, HeldStraightOnItRunsUpTheStreetWithoutAKnock) {
  CarControl& car = SeatedInTheHomeCar();
  ASSERT_FALSE(HasFailure());
  ASSERT_LT(DistanceBetween(car.body_pos.XZ(), places::kHomeCar.position.XZ()), 0.5f) << "not the car at home";
  std::vector<std::string> knocked;
  car.CollisionEvent = [&](const Contact& contact, bool begins, SceneObject&) {
    if (begins) knocked.push_back(contact.other_collider->Object().Name());
  };

  constexpr float kRun = 175;  // m, short of the avenue.
  const Vec3 ahead = places::kHomeCar.Rotation() * Vec3::kForward;
  Press(Key::W);
  const bool ran = RunUntil([&] { return Dot(car.body_pos - places::kHomeCar.position, ahead) > kRun; }, 20s);
  Release(Key::W);

  EXPECT_TRUE(ran) << "the car is stuck";
  EXPECT_THAT(knocked, testing::IsEmpty());
  EXPECT_GT(Dot(car.body_dir, ahead), 0.99f) << "it swerved";
  RayHit ground;
  ASSERT_TRUE(hPhysics::RaycastOnlyStatic({car.body_pos + Vec3::kUp, Vec3::kDown}, ground, 3));
  EXPECT_LT(ground.point.y, places::kKerbHeight / 2) << "the car is not in the street";
}

// The car stands at the kerb beside the pavement, where people walk past all day: they go on their way, rather than
// walk into it and mill about there.
class HomeCarPassersBy : public PlayTest {};

TEST_F(HomeCarPassersBy, PeopleWalkingPastTheCarGoOnTheirWay) {
  constexpr float kNear = 3;                                       // From the car's middle (m).
  constexpr GameDriver::Duration kSampling = 0.5s, kPassing = 4s;  // The time it takes to walk past.
  Boot({.seed = 7});
  EnterStreet();
  std::map<const Control*, int> samples_near;
  for (int sample = 0; sample < 240; ++sample) {
    Run(kSampling);
    for (const Ref<Control>& actor : Control::controls) {
      if (actor->ToCar() || actor->parent_control || actor->isContainUser() || actor->isDead()) continue;
      samples_near[actor.operator->()] += DistanceBetween(actor->body_pos.XZ(), places::kHomeCar.position.XZ()) < kNear;
    }
  }
  int passed = 0;
  for (const auto& [person, samples] : samples_near) {
    passed += samples > 0;
    EXPECT_LE(samples * kSampling, kPassing) << "somebody stays by the car";
  }
  EXPECT_GT(samples_near.size(), 5u) << "nobody walks past";
}

// Parked, the car stands dark at night; its headlamps come on once he sits at the wheel, and go out when he leaves.
class HomeCarAtNight : public PlayTest {};

TEST_F(HomeCarAtNight, ItsLampsShineOnlyWhileHeSitsAtTheWheel) {
  Boot();
  EnterStreet();
  WeatherManager::me->MakeCurrentByName("Night");
  PlayerControl& player = *InputControl::firstUser->currentPlayer();
  Run(1s);
  Ref<CarControl> car;
  for (const Ref<Control>& actor : Control::controls) {
    if (actor->ToCar() && DistanceBetween(actor->body_pos.XZ(), places::kHomeCar.position.XZ()) < 0.5f)
      car = actor->ToCar();
  }
  ASSERT_TRUE(car && car->lights);
  const auto lit = [&](bool back) {
    int count = 0;
    // A lamp that goes out fades to a tenth, and there its glass stays, as good as dark.
    for (const Ref<CarLight>& lamp : car->lights->lights) count += lamp->IsBack == back && lamp->curAlpha > 0.11f;
    return count;
  };
  EXPECT_EQ(lit(false), 0) << "parked, with nobody in it";
  EXPECT_EQ(lit(true), 0) << "its handbrake is on, but nobody stands on the brake";

  Tap(Key::E);
  ASSERT_TRUE(RunUntil([&] { return player.InCar->carState() == PlayerInCar::CarState::InCar; }, 12s));
  Run(0.5s);
  EXPECT_EQ(lit(false), 2);

  Tap(Key::E);
  ASSERT_TRUE(RunUntil([&] { return !player.parent_control; }, 12s));
  Run(1s);
  EXPECT_EQ(lit(false), 0) << "he has left it";
  EXPECT_EQ(lit(true), 0) << "he has left it";
}

// A car that the player leaves along the pavement, a few doors down from home, where no route bends round it: people
// step round it, rather than walk into it and stand against it.
class CarOnThePavement : public PlayTest {};

TEST_F(CarOnThePavement, PeopleWalkRoundItRatherThanStandAgainstIt) {
  constexpr GameDriver::Duration kSampling = 0.5s;
  Boot({.seed = 7});
  EnterStreet();
  const Quat along = Quat::FromEuler(0, 180, 0);
  const Vec3 spot{-529.1f, places::kKerbHeight, -179.6f};
  CarControl& car = *ControlArray::byType(ControlArray::Type::Car)->GetOrCreateByName("Lexi")->control->ToCar();
  car.body->SetPose(spot + Vec3::kUp * (car.buttomY + 0.05f), along);
  car.body->SetVelocity({});
  car.UpBodyInfo();
  Run(2s);
  ASSERT_LT(DistanceBetween(car.body_pos.XZ(), spot.XZ()), 0.3f) << "the car did not stay where it was put";

  // Against its body: a walker's half width, and a little, from its box.
  const Vec2 against = car.body_collider->LocalBounds().Size().XZ() / 2 + Vec2{0.35f, 0.35f};
  constexpr float kNear = 5;  // From its middle (m).
  std::map<const Control*, int> samples_against;
  for (int sample = 0; sample < 720; ++sample) {
    Run(kSampling);
    for (const Ref<Control>& actor : Control::controls) {
      if (actor->ToCar() || actor->parent_control || actor->isContainUser() || actor->isDead()) continue;
      if (DistanceBetween(actor->body_pos.XZ(), car.body_pos.XZ()) > kNear) continue;
      const Vec3 local = car.body_rot.Inverse() * (actor->body_pos - car.body_pos);
      samples_against[actor.operator->()] += std::abs(local.x) < against.x && std::abs(local.z) < against.y;
    }
  }
  int longest = 0;
  for (const auto& [person, samples] : samples_against) longest = std::max(longest, samples);
  EXPECT_GE(samples_against.size(), 3u) << "nobody walks past";
  EXPECT_LE(longest * kSampling, 2s) << "somebody stands against the car";
}

}  // namespace
}  // namespace kestro
