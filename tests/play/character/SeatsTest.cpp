/*
 * Puts people into cars parked in the yard and measures their bones: crown under the roof and
 * hands on the wheel once seated, soles on the ground on the way in and out. For each car a fresh
 * clone goes through the driver's seat and is destroyed before the next one takes his place. The
 * car goes back to its array before another is spawned on the same spot.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "CharacterTest.h"
#include "content/bake/cars/CarDesign.h"
#include "content/bake/people/People.h"
#include "content/bake/people/Skeleton.h"
#include "engine/scene/Templates.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/ik/PlyaerHoldIK.h"
#include "game/character/ik/TargetIK.h"
#include "game/core/time/nTime.h"

namespace kestro {
namespace {

/// People of every height at the wheel of every car.
class Seats : public CharacterTest {
 protected:
  // Clones the look's template and parks the copy at x 10, clear of the cars, which both tests
  // spawn at x 6. The caller has to destroy him.
  static PlayerControl& Person(const bake::Look& look) {
    SceneObject& object = *templates::Require("Actors/Humans/" + std::string(look.name)).Clone();
    object.SetActive(true);
    auto& person = *object.Get<PlayerControl>();
    PutAt(person, {10, 0, 0});
    return person;
  }
  /// How far a hand is from what it was told to hold.
  static float Miss(const PlayerControl& person, const PlyaerHoldIK& holder, HumanBone hand) {
    // A hand with no target counts as infinitely far off, so a missing hold fails the checks below
    // instead of passing unnoticed. Of several targets the last one counts.
    return holder.targets.empty()
               ? kInfinity
               : DistanceBetween(person.animator->Bone(hand)->Position(), holder.targets.back()->GetPosToIK());
  }
};
RUN_HEADLESS(Seats);

TEST_P(Seats, EveryoneAtTheWheelHasRoomForHisHeadAndHoldsTheWheel) {
  // Hair, and the roof's own thickness, take the rest.
  constexpr float kLeastHeadroom = 0.05f;
  const float skull = skeleton::kHeight - skeleton::kShapes[HumanBone::kHead].joint.y;
  Start();
  GoToYard();
  for (const bake::CarDesign& design : bake::CarDesigns()) {
    CarControl& car = SpawnCar(design.name, {6, 0, 0});
    for (const bake::Look& look : bake::Looks()) {
      SCOPED_TRACE(std::string(look.name) + " in " + design.name);
      PlayerControl& person = Person(look);
      RunFrames(2);
      person.SetParentControlV({.control = car, .sitID = kDriver});
      Run(2s);
      const SceneObject& head = *person.animator->Bone(HumanBone::kHead);
      // Dividing out the car's position and rotation leaves the crown in the car's own axes,
      // counted from the body's origin. Adding buttomY counts it from the ground instead: under a
      // cabin 1.30 high it has to stay below 1.25.
      const Vec3 crown = car.body_rot_inv * (head.PointToWorld(Vec3::kUp * skull) - car.body_pos);
      EXPECT_LT(crown.y + car.buttomY, design.cabin.height - kLeastHeadroom);
      EXPECT_LT(Miss(person, *person.player_ik->ik_hand_left, HumanBone::kLeftHand), 0.03f);
      EXPECT_LT(Miss(person, *person.player_ik->ik_hand_right, HumanBone::kRightHand), 0.03f);
      // The next person takes the same seat, so this one leaves it before he is destroyed.
      person.SetParentControlV({});
      person.Object().DestroyNow();
    }
    ControlArray::byType(ControlArray::Type::Car)->ToFreeArr(car.Object());
  }
}

TEST_P(Seats, TheShortestAndTheTallestKeepTheirFeetOnTheGroundWhileTheyGetInAndOut) {
  // Getting in, until he begins to sit down; getting out, once he has stood up in the doorway (ms).
  constexpr float kStandingIn = 800, kStandingOut = 700;
  const auto looks = bake::Looks();
  // Called on a range, minmax returns copies, so neither address taken below can equal
  // &looks.front(), even if the first look is also the shortest or the tallest.
  const auto [shortest, tallest] = std::ranges::minmax(looks, {}, &bake::Look::height);
  Start();
  GoToYard();
  // A seat of the clip's own height, the lowest one, and the lorry's, which is more than a metre up.
  for (const std::string_view car_name : {"Lexi", "Vesper", "Mammet"}) {
    CarControl& car = SpawnCar(car_name, {6, 0, 0});
    const Vec3 door_side = PlayerEnterTo::FindSeat(car, kDriver)->GetZopaPos() + Vec3{-0.82f, 0, -0.68f};
    std::vector<float> clip_heights;  // Kes's, who is as tall as the clip.
    // The first look has to go first: his pass fills clip_heights, which the other two are
    // compared with.
    for (const bake::Look* look : {&looks.front(), &shortest, &tallest}) {
      SCOPED_TRACE(std::string(look->name) + " into " + std::string(car_name));
      PlayerControl& person = Person(*look);
      // PutAt counts from the yard, so the world position of the door side has kYard taken off,
      // with both heights set to 0.
      PutAt(person, car.locaToGlobal(door_side).WithY(0) - kYard.WithY(0));
      RunFrames(30);
      person.enterTo->SetSitTo(car, kDriver);
      ASSERT_TRUE(RunUntil([&] { return person.InCar->carState() == State::CarStartEnter; }, 3s));
      for (size_t frame = 0; nTime::GameThisFrame - person.enterTo->enter_to_control_time < kStandingIn; ++frame) {
        const float sole = LowestSole(person);
        EXPECT_NEAR(sole, 0, 0.035f) << frame;
        if (look == &looks.front()) {
          // Frames are matched by index, and those beyond the recording are checked against the
          // ground alone. If the first man's sole is at 0.02 in some frame, the others' must be
          // between 0.01 and 0.03 in it.
          clip_heights.push_back(sole);
        } else if (frame < clip_heights.size()) {
          EXPECT_NEAR(sole, clip_heights[frame], 0.01f) << frame;
        }
        RunFrames();
      }
      ASSERT_TRUE(RunUntil([&] { return person.InCar->carState() == State::InCar; }, 3s));
      person.ExitFromParent();
      // The state has to change within the call: in any other state the loop below would end at
      // once and check nothing.
      ASSERT_EQ(person.InCar->carState(), State::StartCarExit);
      while (person.InCar->carState() == State::StartCarExit) {
        if (nTime::GameThisFrame - person.enterTo->start_exit_from_control_time > kStandingOut) {
          EXPECT_NEAR(LowestSole(person), 0, 0.01f) << "getting out";
        }
        RunFrames();
      }
      person.Object().DestroyNow();
    }
    ControlArray::byType(ControlArray::Type::Car)->ToFreeArr(car.Object());
  }
}

}  // namespace
}  // namespace kestro
