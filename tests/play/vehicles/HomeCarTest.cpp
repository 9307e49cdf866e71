// The first drive of a new game: out of the home's drive, steered the way a newcomer steers, with the keys.

#include <gmock/gmock.h>

#include <map>

#include "content/bake/city/Places.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/input/InputControl.h"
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

struct Turn {
  Key key;  ///< A or D: the way he turns into the street.
  GameDriver::Duration after;
};

std::string TurnName(const testing::TestParamInfo<Turn>& row) {
  return Format("{}After{}ms", row.param.key == Key::A ? "Left" : "Right",
                static_cast<int>(row.param.after.count() * 1000));
}

// Starts a new game and seats the player in the home car, as a newcomer does: one tap of E.
class DrivingOutOfHome : public PlayTest, public testing::WithParamInterface<Turn> {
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

class HomeCar : public DrivingOutOfHome {};

INSTANTIATE_TEST_SUITE_P(, HomeCar,
                         testing::Values(Turn{Key::A, 0s}, Turn{Key::D, 0s}, Turn{Key::A, 0.5s}, Turn{Key::D, 0.5s}),
                         TurnName);

// Whoever turns onto the street the moment he sets off, as one does, comes out of the gate into the street, not
// through the front gardens' fences and hedges or the street trees at the kerb.
TEST_P(HomeCar, SteeredOffTheDriveAtOnceItMeetsNothingOnTheWayOut) {
  CarControl& car = SeatedInTheHomeCar();
  ASSERT_FALSE(HasFailure());
  ASSERT_LT(DistanceBetween(car.body_pos.XZ(), places::kHomeCar.position.XZ()), 0.5f) << "not the car at home";
  int knocks = 0;
  car.CollisionEvent = [&](const Contact& contact, bool begins, SceneObject&) {
    knocks += begins && !contact.other_body;  // Only what stands still: traffic may well cross his way.
  };

  // Along the street, the way he turns, down its near side (the kerb is 5 m ahead of the car); he keeps to it as a
  // driver does, by A and D, looking some way ahead.
  constexpr float kNearSide = 7, kLookingAhead = 10;  // m
  const Vec2 street = (places::kHomeCar.Rotation() * Vec3{GetParam().key == Key::A ? -1.f : 1.f, 0, 0}).XZ();
  const Vec2 line = (places::kHomeCar.position + places::kHomeCar.Rotation() * Vec3{0, 0, kNearSide}).XZ();
  Press(Key::W);
  Run(GetParam().after);
  Key held = Key::W;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    const Vec2 heading = car.body_dir.XZ().Normalized();
    const Vec2 at = car.body_pos.XZ();
    const Vec2 aim = (line + street * (Dot(at - line, street) + kLookingAhead) - at).Normalized();
    Key wanted = Key::W;
    if (Dot(heading, aim) < 0.995f) wanted = Cross(heading, aim) < 0 ? Key::D : Key::A;
    if (wanted != held) {
      if (held != Key::W) Release(held);
      if (wanted != Key::W) Press(wanted);
      held = wanted;
    }
    RunFrames();
  }
  EXPECT_EQ(knocks, 0);
  EXPECT_GT(DistanceBetween(car.body_pos, places::kHomeCar.position), 20) << "the car is stuck";
}

// A newcomer sets off, turns into the street when he thinks fit, and lets go of the key once the car points along it,
// without steering back: from the first moment to the last that still leaves the street on his side, the car comes out
// into the street without touching a kerb, a street tree or a garden.
class HomeCarNewcomer : public DrivingOutOfHome {};

INSTANTIATE_TEST_SUITE_P(, HomeCarNewcomer,
                         testing::Values(Turn{Key::A, 0s}, Turn{Key::D, 0s}, Turn{Key::A, 0.25s}, Turn{Key::D, 0.25s},
                                         Turn{Key::A, 0.5s}, Turn{Key::D, 0.5s}, Turn{Key::A, 1s}, Turn{Key::D, 1s}),
                         TurnName);

TEST_P(HomeCarNewcomer, TurningIntoTheStreetWhenHeLikesHeComesOutWithoutAKnock) {
  CarControl& car = SeatedInTheHomeCar();
  ASSERT_FALSE(HasFailure());
  std::vector<std::string> knocked;
  car.CollisionEvent = [&](const Contact& contact, bool begins, SceneObject&) {
    if (begins && !contact.other_body) knocked.push_back(contact.other_collider->Object().Name());
  };

  constexpr float kAlong = 0.97f;  // The cosine of 14 degrees: as near as one judges "along the street" at a glance.
  const Vec2 street = (places::kHomeCar.Rotation() * Vec3{GetParam().key == Key::A ? -1.f : 1.f, 0, 0}).XZ();
  Press(Key::W);
  Run(GetParam().after);
  Press(GetParam().key);
  const bool turned = RunUntil([&] { return Dot(car.body_dir.XZ().Normalized(), street) > kAlong; }, 4s);
  Release(GetParam().key);
  Run(3s);
  Release(Key::W);

  EXPECT_TRUE(turned);
  EXPECT_THAT(knocked, testing::IsEmpty());
  RayHit ground;
  ASSERT_TRUE(hPhysics::RaycastOnlyStatic({car.body_pos + Vec3::kUp, Vec3::kDown}, ground, 3));
  EXPECT_LT(ground.point.y, places::kKerbHeight / 2) << "the car is not in the street";
  EXPECT_GT(DistanceBetween(car.body_pos, places::kHomeCar.position), 30) << "the car is stuck";
}

// The car's nose stands over the middle of the pavement, where people walk past all day: they step round it, rather
// than walk into it and mill about there.
class HomeCarPassersBy : public PlayTest {};

TEST_F(HomeCarPassersBy, PeopleWalkingPastTheCarGoOnTheirWay) {
  constexpr float kNear = 3;                                       // From the car's middle, over its nose (m).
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

}  // namespace
}  // namespace kestro
