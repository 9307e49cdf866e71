/*
 * Looks up the character and its bones ahead of time, then passes two named clip events on to the
 * selected weapon or the ragdoll.
 */
#include "game/character/hooks/PlyaerAnimEventsReciver.h"

#include "engine/animation/Animator.h"
#include "game/character/PlayerControl.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/weapons/Weapone.h"

namespace kestro {

void PlyaerAnimEventsReciver::InitInEditor() {
  using enum HumanBone;
  player = Object().GetAbove<PlayerControl>();
  // The animator must be on this very object, while the character is sought upwards from it.
  const Animator& animator = *Object().Get<Animator>();
  hips = animator.Bone(kHips);
  spine = animator.Bone(kSpine);
  Chest = animator.Bone(kChest);
  head = animator.Bone(kHead);
  lShoulder = animator.Bone(kLeftShoulder);
  rShoulder = animator.Bone(kRightShoulder);
  lArm = animator.Bone(kLeftUpperArm);
  rArm = animator.Bone(kRightUpperArm);
  lHand = animator.Bone(kLeftHand);
  rHand = animator.Bone(kRightHand);
}

void PlyaerAnimEventsReciver::WhenAnimationEvent(std::string_view name) {
  if (name == "AnimEvent_Shot") {
    if (player->selectWeapone) player->selectWeapone->AnimEvent_Shot();
  } else if (name == "AnimEvent_Player_ToRagdoll") {
    // A character under a parent control is released from it first, so that the ragdoll starts
    // without one.
    if (player->parent_control) player->SetParentControl(nullptr);
    player->ragdoll->Ragdoled();
  }
}

}  // namespace kestro
