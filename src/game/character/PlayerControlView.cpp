#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/ai/TrafficItem.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/math/nuBase.h"
#include "game/core/time/nTime.h"
#include "game/net/Lerpwell.h"
#include "game/net/NetControl.h"
#include "game/net/NetManager.h"
#include "game/weapons/melee/PlayerWeaponeHand.h"

namespace kestro {

namespace {

using CarState = PlayerInCar::CarState;

constexpr float kLeastMove = 0.1f;
/// Long enough for the animator to finish a fade (s).
constexpr float kSettlingTime = 0.1f;

}  // namespace

void PlayerControl::UpdateAnimatorData() {
  if (Dist2CamType == DistType2Cam::Far_Unvisible) return;
  const bool remote = net_control && !net_control->hasAuthority();
  Vec2 move = physics->animator_move_val;
  if (remote) {
    const float speed = net_control->lerpwell->ChagePositionValueInLastUpdate.XZ().Length() * 60 * mul;
    net_moveSpeed = nuBase::FloatStep(net_moveSpeed, speed, 0.3f, 0.2f);
    move = {0, net_moveSpeed};
    animator->SetFloat(id_only_forward, 1);
  }
  animator->apply_root_motion = !remote;
  animator->SetFloat(id_move_speed, remote ? 1 : physics->move_speed);
  animator->SetFloat(_MoveY_ID, move.y);
  animator->SetFloat(_MoveX_ID, -move.x);
  animator->SetBool(id_now_move, move.Length() > kLeastMove);
}

bool PlayerControl::isNeedUpdateViewPos() {
  const bool seen = Control::isNeedUpdateViewPos();
  // The legs' root motion is what carries the body, so a passer-by who stood still whenever the camera looked away
  // would be found where he was last seen, and would keep that stretch of pavement to himself.
  const bool about = Dist2CamType == DistType2Cam::Near || Dist2CamType == DistType2Cam::Far;
  const Ref<TrafficItem> traffic = Object().Get<TrafficItem>();
  const bool passer_by = traffic && traffic->traffic_spawner && !parent_control;
  return seen || (about && passer_by);
}

void PlayerControl::SetViewPosOnBody() {
  if (!body_collider->IsTrigger()) {
    HandRootMotionToBody();
  } else if (parent_control) {
    enterTo->UpdateViewPos();
    if (net_control) FollowViewWithBody();
  }
  CheckAnimCulling();
}

void PlayerControl::HandRootMotionToBody() {
  // Any more is a teleport, or the way that the view has strayed while nobody looked (m).
  constexpr float kLongestStep = 1.5f;
  if (!isOldPosInited) {
    isOldPosInited = true;
    animator->Advance(0);  // The pose may still be the last one of a car's clip, which is a metre off the origin.
    oldPos = tr_view->LocalPosition();
    oldRot = tr_view->LocalRotation();
    tr_view->Parent()->SetRotation(Quat::kIdentity);
  }
  const Vec3 step = tr_view->LocalPosition() - oldPos;
  const Quat turn = oldRot.Inverse() * tr_view->LocalRotation();
  const bool has_moved = step != Vec3::kZero || turn != Quat::kIdentity;
  if (animator->apply_root_motion && has_moved && step.Length() < kLongestStep) {
    const Vec3 free_step = physics->SlideAlongWalls(step);
    body->SetPose(body->Position() + free_step, body->Rotation() * turn);
    body->SetVelocity(body->Velocity() + free_step.WithY(0));
  }
  oldPos = body->Object().LocalPosition() + Vec3::kUp * physics->SinkDepth();
  oldRot = body->Object().LocalRotation();
  tr_view->SetLocalPose(oldPos, oldRot);
}

void PlayerControl::CheckAnimCulling() {
  // Where the body ends up depends on these poses, seen or not.
  bool always = InCar->carState() == CarState::CarStartEnter || InCar->IsLeaving() || ragdoll->isUsed();
  if (!always && NetManager::lastWasServer) {
    constexpr float kRefreshInterval = 1000;
    const bool refresh = nTime::GameThisFrame - lastTimeEnableAnimOnServer > kRefreshInterval;
    if (refresh) lastTimeEnableAnimOnServer = nTime::GameThisFrame;
    always = refresh || (selectWeapone.As<PlayerWeaponeHand>() && selectWeapone->firePressed());
  }
  animator->culling = always ? AnimatorCulling::kAlwaysPose : AnimatorCulling::kPoseWhenSeen;
}

void PlayerControl::Dist2CamWasChanget(DistType2Cam wasTypeBeforeChange) {
  const bool shown = Dist2CamType != DistType2Cam::Far_Unvisible;
  tr_view->SetActive(shown);
  // A hidden animator never reports the end of standing up, or of a change of seat.
  if (!shown) player_ik->max_weidth.clear();
  if (!shown && ragdoll->state == PlayerRagDoll::State::stand_uping) ragdoll->SetAnimStandUpEnd();
  if (wasTypeBeforeChange != DistType2Cam::Far_Unvisible) return;

  // It starts afresh, and has to be told everything again.
  if (InCar->carState() == CarState::CarStartEnter) InCar->SetCarState(CarState::InCar);
  InCar->SetCarState2SateMachine();
  InCar->UpSittingState();
  enterTo->ShowExitTypeInAnimator();
  if (selectWeapone) selectWeapone->PlayerChangeView(shown);
  ShowDeathInAnimator();
  animator->culling = AnimatorCulling::kPoseWhenSeen;
  animator->Advance(kSettlingTime);
}

void PlayerControl::ShowDeathInAnimator() {
  if (AnimatorActive()) animator->SetFloat(anim_DeadKey_id, isDead() ? 1 : 0);
}

void PlayerControl::SetIdleType(int i) {
  idl_type = i;
  animator->SetInt(id_idl_Type, 0);
  animator->Advance(kSettlingTime);
  animator->SetInt(id_idl_Type, i);
}

}  // namespace kestro
