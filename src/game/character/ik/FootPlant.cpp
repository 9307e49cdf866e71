#include "game/character/ik/FootPlant.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/physics/hPhysics.h"

namespace kestro {
namespace {

constexpr float kLookAbove = 0.45f;  // The highest step that a foot is lifted on to (m).
constexpr float kSlack = 0.015f;     // A sole may press this far into the ground before it is lifted (m).
constexpr float kBallAhead = 0.14f;  // From under the ankle to under the ball of the foot (m).

void Turn(SceneObject& bone, Quat turn) { bone.SetRotation(turn * bone.Rotation()); }

/// Bends the knee in the plane that the clip gave it so that the ankle comes to `goal`; the foot keeps its turn.
void Reach(SceneObject& thigh, SceneObject& shin, SceneObject& foot, Vec3 goal, Vec3 forward) {
  const Vec3 hip = thigh.Position(), knee = shin.Position(), ankle = foot.Position();
  const float upper = DistanceBetween(hip, knee), lower = DistanceBetween(knee, ankle);
  const Quat foot_turn = foot.Rotation();
  // Knees point forwards, which decides for a straight leg.
  const Vec3 bend = ProjectOnPlane(knee - hip, ankle - hip) + forward * 1e-3f;
  Turn(thigh, Quat::Between(knee - hip, MiddleJoint(hip, goal, upper, lower, bend) - hip));
  Turn(shin, Quat::Between(foot.Position() - shin.Position(), goal - shin.Position()));
  foot.SetRotation(foot_turn);
}

}  // namespace

void FootPlant::Init(PlayerControl& character) {
  player = character;
  animator = character.animator;
  weight = 1;
  SetEnabled(false);
}

void FootPlant::Solve() {
  using enum HumanBone;
  const PlayerControl& character = *player;
  const bool on_foot = character.isInputFromUser() && !character.parent_control && character.ragdoll->isNotUsed() &&
                       character.InCar->carState() == PlayerInCar::CarState::None;
  if (!on_foot) return;
  const float standing = character.physics->StandingFootY();
  const Vec3 forward = character.tr_view->Forward();
  const HumanBone legs[2][3] = {{kLeftUpperLeg, kLeftLowerLeg, kLeftFoot},
                                {kRightUpperLeg, kRightLowerLeg, kRightFoot}};
  for (const auto& [upper, lower, end] : legs) {
    SceneObject *thigh = animator->Bone(upper), *shin = animator->Bone(lower), *foot = animator->Bone(end);
    if (!thigh || !shin || !foot) continue;
    const Vec3 ankle = foot->Position();
    float lift = -kFloatMax;
    for (const float along : {0.f, kBallAhead}) {
      const Vec3 sole = foot->PointToWorld({0, -standing, along});
      RayHit hit;
      // Whoever he kicks is no step, nor is a car that he walks into.
      if (hPhysics::RaycastOnlyStatic({sole + Vec3::kUp * kLookAbove, Vec3::kDown}, hit, kLookAbove))
        lift = Max(lift, hit.point.y - kSlack - sole.y);
    }
    if (lift > 0) Reach(*thigh, *shin, *foot, ankle + Vec3::kUp * lift, forward);
  }
}

}  // namespace kestro
