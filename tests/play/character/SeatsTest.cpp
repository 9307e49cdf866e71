#include "CharacterTest.h"
#include "content/bake/cars/CarDesign.h"
#include "content/bake/people/People.h"
#include "content/bake/people/Skeleton.h"
#include "engine/scene/Templates.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/ik/PlyaerHoldIK.h"
#include "game/character/ik/TargetIK.h"

namespace kestro {
namespace {

/// People of every height at the wheel of every car.
class Seats : public CharacterTest {
 protected:
  static PlayerControl& Person(const bake::Look& look) {
    SceneObject& object = *templates::Require("Actors/Humans/" + std::string(look.name)).Clone();
    object.SetActive(true);
    auto& person = *object.Get<PlayerControl>();
    PutAt(person, {10, 0, 0});
    return person;
  }
  /// How far a hand is from what it was told to hold.
  static float Miss(const PlayerControl& person, const PlyaerHoldIK& holder, HumanBone hand) {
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
      const Vec3 crown = car.body_rot_inv * (head.PointToWorld(Vec3::kUp * skull) - car.body_pos);
      EXPECT_LT(crown.y + car.buttomY, design.cabin.height - kLeastHeadroom);
      EXPECT_LT(Miss(person, *person.player_ik->ik_hand_left, HumanBone::kLeftHand), 0.03f);
      EXPECT_LT(Miss(person, *person.player_ik->ik_hand_right, HumanBone::kRightHand), 0.03f);
      person.SetParentControlV({});
      person.Object().DestroyNow();
    }
    ControlArray::byType(ControlArray::Type::Car)->ToFreeArr(car.Object());
  }
}

}  // namespace
}  // namespace kestro
