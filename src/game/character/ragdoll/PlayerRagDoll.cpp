/*
 * Runs a character's fall as a machine of three states. Requests pass through Try_ChangeState,
 * which stops them on a client; real_ChangeState then validates, broadcasts from a server and runs
 * the step of the new state. During a fall the animator is off and a separate RagDoll poses the
 * bones. FixedUpdatePreCam waits for that to come to rest, then asks to stand up, which stores the
 * lying pose, destroys the RagDoll and blends into the clip. Init must come first, since the rest
 * uses `player` and `anim`.
 */
#include "game/character/ragdoll/PlayerRagDoll.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/EnumNames.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerGlobalData.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/hooks/RagDollAnim.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/ragdoll/PlayerRagDoll_Item.h"
#include "game/character/ragdoll/RagDoll.h"
#include "game/character/ragdoll/RagDoll_Bone.h"
#include "game/core/help/nHelp.h"
#include "game/core/time/nTime.h"
#include "game/net/NetControl.h"
#include "game/net/NetManager.h"
#include "game/net/NetSyncPlayer.h"

namespace kestro {

void PlayerRagDoll::Init(PlayerControl& character) {
  player = character;
  anim = character.animator;
  SetEnabled(false);
}

void PlayerRagDoll::WhenStarted() {
  if (NetManager::isServer()) RemoveUnusedBonesOnServer();
  if (isNotUsed()) SetEnabled(false);
}

bool PlayerRagDoll::isCanEnterRagdoll() const {
  return player->InCar->carState() == PlayerInCar::CarState::None && !isRagdolled() && !player->parent_control;
}

bool PlayerRagDoll::CanWakeFromFaint() const {
  return is_faint && nTime::GameThisFrame - time_when_ragdolled > kShortestFall;
}

void PlayerRagDoll::Ragdoled() {
  if (isCanEnterRagdoll()) Try_ChangeState(State::ragdolled, false);
}

void PlayerRagDoll::Faint() {
  Ragdoled();
  // Read from the resulting state: a refused fall leaves no faint, while a character already down
  // becomes faint.
  is_faint = isRagdolled();
}

void PlayerRagDoll::Standup() {
  if (player->isAlive() && isRagdolled()) Try_ChangeState(State::stand_uping, false);
}

void PlayerRagDoll::Try_ChangeState(State setState, bool forceReset) {
  if (NetManager::isServerOrSingleMode()) real_ChangeState(setState, forceReset);
}

// Only the state change depends on the process's role; the lines after it run everywhere.
void PlayerRagDoll::ForceReset() {
  Try_ChangeState(State::no_used, true);
  is_faint = false;
  SetEnabled(false);
  anim->SetEnabled(true);
  DestroyRagDoll();
}

void PlayerRagDoll::real_ChangeState(State setState, bool forceReset) {
  // The state travels as a plain int, so a number with no enumerator has to be caught before it is
  // stored.
  if (EnumName(setState).empty()) {
    throw std::invalid_argument(Format("Unknow ragdoll state: {}", static_cast<int>(setState)));
  }
  // A server drops repeats. On a client the same state runs its step again.
  if (setState == state && NetManager::isServer()) return;
  if (setState == State::ragdolled && !isCanEnterRagdoll()) return;
  // Stored only after the checks, so refused changes are never broadcast, and before the steps,
  // because StateWasChanged reads it.
  state = setState;
  if (NetManager::isServer() && player->net_control) {
    player->net_control->syncPlayer->CallRpc_ChangeRagdollState(static_cast<int>(state), forceReset);
  }
  switch (state) {
    case State::no_used:
      return ReturnToAnimation(forceReset);
    case State::ragdolled:
      return Fall();
    case State::stand_uping:
      return BeginStandingUp();
  }
}

void PlayerRagDoll::ReturnToAnimation(bool forceReset) {
  // A character in its pool stays frozen.
  anim->SetEnabled(player->IsEnabled());
  StateWasChanged();
  if (!forceReset && player->isInputFromUser() && Cam::me) Cam::me->ApplyBlend(300, true, false);
  DestroyRagDoll();
}

void PlayerRagDoll::Fall() {
  if (!player->is_view_visibled_in_cam) player->SetViewPosOnBody();  // Off screen the view strays from the body.
  // A RagDoll that is still there is used again, so there is never more than one.
  if (!usedRagDoll) usedRagDoll = CloneWithObject(*PlayerGlobalData::me->ragDoll);
  usedRagDoll->Init(*player);
  // Comes after Init, which activates the RagDoll and would undo a switch-off made earlier.
  UpEnablePhyscisBodyesByDistance();
  player->SetSelectWeapone(nullptr);
  StateWasChanged();
  // A running animator would compete with the RagDoll for the same bones.
  anim->SetEnabled(false);
  time_when_ragdolled = nTime::GameThisFrame;
}

void PlayerRagDoll::BeginStandingUp() {
  // The clip's first moments would still show the pose from before the fall (s).
  constexpr float kHeadStart = 0.2f;
  // Read while the hips still lie as they fell; the clip moves them further down.
  const bool face_up = isLookUp();
  storedHipsPosition = Hips->Position();
  AnimStandUpStartedTime = nTime::GameThisFrame;
  RotateBodyToRightDirection();
  // Stored after the turn: the hips keep their world rotation through it, so their local one
  // changes.
  rootBodyParts->Visit([](PlayerRagDoll_Item& item) { item.storedRotation = item.Object().LocalRotation(); });
  StateWasChanged();
  player->tr_view->SetPosition(storedHipsPosition);
  player->body->Object().SetPosition(storedHipsPosition);
  // The hips come last, since moving the view or the body may carry them along.
  Hips->SetPosition(storedHipsPosition);
  player->UpBodyInfo();
  anim->SetEnabled(true);
  // A different minimum set for one fall does not outlast it.
  MinTimeBeforeCanStandUp = kShortestFall;
  DestroyRagDoll();
  // With no active animator there is no clip to wait for, so the end is requested at once.
  if (!player->AnimatorActive()) return SetAnimStandUpEnd();

  for (RagDollAnim* hook : anim->Hooks<RagDollAnim>()) hook->SetRagDoll(*this);
  anim->SetInt(ragDollUp_ID, face_up ? 1 : -1);
  anim->culling = AnimatorCulling::kAlwaysPose;
  anim->Advance(kHeadStart);
}

/// Nobody lies as tidily as the clips begin.
void PlayerRagDoll::EaseOutOfLyingPose() {
  constexpr float kBlendTime = 400;
  // Falls from 1 to 0 in 400 ms: about 0.84 after 100 ms, 0.5 after 200 ms.
  const float lying = 1 - SmoothStep(Clamp01((nTime::GameThisFrame - AnimStandUpStartedTime) / kBlendTime));
  if (lying <= 0) return;
  rootBodyParts->Visit([&](PlayerRagDoll_Item& item) {
    item.Object().SetLocalRotation(Slerp(item.Object().LocalRotation(), item.storedRotation, lying));
  });
  Hips->SetPosition(Lerp(Hips->Position(), storedHipsPosition, lying));
}

void PlayerRagDoll::RotateBodyToRightDirection() {
  // Flattened so that the character stays upright. On his back he faces from head to hips, on his
  // belly from hips to head: with the head towards +z, that is -z and +z.
  const Vec3 towards_head = (Head->Position() - Hips->Position()).WithY(0);
  const Quat facing = Quat::Looking(isLookUp() ? -towards_head : towards_head);
  const Quat lying = Hips->Rotation();
  player->body->Object().SetRotation(facing);
  player->tr_view->SetRotation(facing);
  // Turning the body and the view turns the hips too; this lays them back as they were.
  Hips->SetRotation(lying);
}

// The axis that leaves the belly points above the horizon when he lies on his back.
bool PlayerRagDoll::isLookUp() const { return (hipsLookAtForward ? Hips->Forward() : Hips->Up()).y > 0; }

void PlayerRagDoll::StateWasChanged() {
  player->SetBodyAsTrigger(isRagdolled() || player->parent_control);
  player->player_ik->CheckOnEnable();
  SetEnabled(isUsed());
}

void PlayerRagDoll::DestroyRagDoll() {
  // ForceReset may get here a second time, after ReturnToAnimation has already cleared the
  // reference.
  if (!usedRagDoll) return;
  // It must not touch the bones or the capsule again in what is left of this frame.
  usedRagDoll->Object().SetActive(false);
  usedRagDoll->Object().Destroy();
  usedRagDoll = nullptr;
}

void PlayerRagDoll::ResetAnimVariables() {
  if (player->AnimatorActive()) anim->SetInt(ragDollUp_ID, 0);
}

bool PlayerRagDoll::FixedUpdatePreCam(const Control* parent) {
  if (!isRagdolled()) {
    // Tracked before the fall, so that a sudden stop does not wipe out the speed the bones start
    // with. On foot it closes a quarter of the gap in each step: from 0 towards 8 m/s it goes 2,
    // 3.5, 4.6.
    velocity_when_ragdolled =
        parent ? parent->body_linearW : Lerp(velocity_when_ragdolled, player->body_linearW, 0.25f);
    return isUsed();
  }
  UpEnablePhyscisBodyesByDistance();
  if (GetCanStanUp()) Standup();
  // Asked again, because Standup may just have changed the state.
  if (isRagdolled()) {
    const Vec3 hips = Hips->Position();
    nHelp::ResetForces(*player->body);
    // The view follows the hips, whose position is read before and restored after, since they may
    // move with it.
    player->tr_view->SetPosition(hips - Vec3::kUp * PlayerControl::kHipsHeight);
    Hips->SetPosition(hips);
  }
  return isUsed();
}

bool PlayerRagDoll::GetCanStanUp() const {
  constexpr float kAtRest = 0.4f;
  if (is_faint || nTime::GameThisFrame - time_when_ragdolled < MinTimeBeforeCanStandUp) return false;
  // With no RagDoll there is nothing to wait for.
  return !usedRagDoll || usedRagDoll->rootBodyParts->GetMaxBodyVelocity() < kAtRest;
}

void PlayerRagDoll::AfterFrameStep() {
  constexpr float kFirmPush = 0.8f;
  if (state == State::stand_uping) EaseOutOfLyingPose();
  // Only ends the faint; GetCanStanUp still waits for the bones to rest.
  if (CanWakeFromFaint() && player->input && player->input->buts->dPadValue.Length() > kFirmPush) is_faint = false;
  if (player->isInputFromUser() && Cam::me) Cam::me->LateUpdateFromRagDoll();
}

void PlayerRagDoll::UpEnablePhyscisBodyesByDistance() {
  constexpr float kOffScreenRange = 30;
  // Alone, the physics runs on even out of sight.
  if (NetManager::isSingleMode() || !usedRagDoll) return;
  const bool unseen = player->Dist2CamType == Control::DistType2Cam::Far_Unvisible ||
                      (!player->is_view_visibled_in_cam && player->distToCam > kOffScreenRange);
  // Repeated in each step of the fall, so the RagDoll resumes once it is seen.
  usedRagDoll->Object().SetActive(!unseen);
}

Ref<RigidBody> PlayerRagDoll::RootBody() const {
  Ref<RigidBody> found;
  rootBodyParts->Visit([&](PlayerRagDoll_Item& item) {
    // Visit cannot stop early, so the first body found is kept and later ones are passed over.
    if (!found) found = item.Object().Get<RigidBody>();
  });
  return found;
}

void PlayerRagDoll::RemoveUnusedBonesOnServer() {
  using enum HumanBone;
  // Three passes: clear the marks, mark every path from an end bone up to the root, then prune.
  rootBodyParts->Visit([](PlayerRagDoll_Item& item) { item.isUsed = false; });
  rootBodyParts->Visit([](PlayerRagDoll_Item& end) {
    constexpr HumanBone kEnds[] = {kLeftHand, kRightHand, kLeftFoot, kRightFoot, kHead};
    if (std::ranges::count(kEnds, end.boneType) == 0) return;
    // The climb stops at a marked bone, as everything above it is marked already: the second hand
    // stops where the arms meet.
    for (Ref item = end; item && !item->isUsed; item = item->Object().Parent()->Get<PlayerRagDoll_Item>()) {
      item->isUsed = true;
    }
  });
  rootBodyParts->Visit([](PlayerRagDoll_Item& item) {
    for (Ref<PlayerRagDoll_Item>& child : item.childs) {
      // The slot is emptied first, so Visit does not go down into the destroyed branch.
      if (child && !child->isUsed) std::exchange(child, nullptr)->Object().Destroy();
    }
  });
}

}  // namespace kestro
