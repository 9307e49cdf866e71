/*
 * Poses a tree of physical pieces after a character's skeleton, then copies their pose back onto
 * it in each frame. Init2animator has to run first, as it finds the body and the bone that the
 * other methods work on. Calls go to the root and recurse through `childs`, parents before
 * children.
 */
#include "game/character/ragdoll/RagDoll_Bone.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/PlayerControl.h"
#include "game/character/ragdoll/PlayerRagDoll_Item.h"
#include "game/core/help/nHelp.h"

namespace kestro {

void RagDoll_Bone::Init2animator(PlayerControl& character, bool andSetPos) {
  player = character;
  body = Object().Get<RigidBody>();
  if (const Ref<SceneObject> bone = character.animator->Bone(boneType)) {
    curBoneRef = bone->Get<PlayerRagDoll_Item>();
    // Only the root takes its bone's position. Children hang at their own offsets, so the joints
    // stay closed even if the skeleton's proportions differ.
    Object().SetPose(andSetPos ? bone->Position() : Object().Position(), bone->Rotation());
    if (curBoneRef) TakeGirth(curBoneRef->girth);
  }
  for (const Ref<RagDoll_Bone>& child : childs) {
    // Needs this piece's final pose, so it follows SetPose.
    child->Object().SetPosition(Object().PointToWorld(child->offset_in_parent));
    child->Init2animator(character, false);
  }
}

void RagDoll_Bone::TakeGirth(const Bounds& girth) {
  // An empty box would shrink the collider to nothing.
  if (girth.IsEmpty()) return;
  const bool foot = boneType == HumanBone::kLeftFoot || boneType == HumanBone::kRightFoot;
  // Shoes take the whole box, height included.
  if (const Ref<BoxCollider> box = Object().Get<BoxCollider>(); box && foot) {
    box->SetSize(girth.Size());
    box->SetCenter(girth.Center());
  } else if (box) {
    // Its height stays the template's, which shares the trunk out between the pieces.
    box->SetSize(girth.Size().WithY(box->Size().y));
    box->SetCenter(girth.Center().WithY(box->Center().y));
  } else if (const Ref<CapsuleCollider> capsule = Object().Get<CapsuleCollider>()) {
    // A head with its hair, which may hang down behind the neck.
    capsule->SetRadius(girth.HalfSize().x);
    capsule->SetHeight(girth.Size().y);
    capsule->SetCenter(girth.Center());
  }
}

void RagDoll_Bone::UpdateBonePos(bool andSetPos) {
  constexpr float kLostHeight = 1000, kParkingHeight = 30;
  // Ends the branch: pieces below one without a bone are not copied either.
  if (!curBoneRef) return;
  SceneObject& bone = curBoneRef->Object();
  if (andSetPos) {
    const Vec3 position = Object().Position();
    // A piece at y = -1200 is taken as lost: the tree is switched off at y = 30, and the next line
    // reads that new position.
    if (std::abs(position.y) > kLostHeight) Park(position.WithY(kParkingHeight));
    bone.SetPosition(Object().Position());
  }
  // The correction is on the right, so it turns in the piece's own frame.
  bone.SetRotation(Object().Rotation() * Quat::FromEuler(curBoneRef->additionalRot));
  // Children follow their parent, whose turn would otherwise spoil their world rotation.
  for (const Ref<RagDoll_Bone>& child : childs) child->UpdateBonePos(false);
}

void RagDoll_Bone::Park(Vec3 position) {
  if (body) nHelp::ResetForces(*body);
  Object().SetActive(false);
  Object().SetPosition(position);
  // Uses the position just set, so the pieces keep together.
  for (const Ref<RagDoll_Bone>& child : childs) child->Park(Object().PointToWorld(child->offset_in_parent));
}

void RagDoll_Bone::SetBodyesVelocity(Vec3 velocity) {
  if (body) body->SetVelocity(velocity);
  for (const Ref<RagDoll_Bone>& child : childs) child->SetBodyesVelocity(velocity);
}

void RagDoll_Bone::Flail(float spin) {
  // Drawn anew for each axis and piece, so the limbs do not turn as one.
  const auto draw = [&] { return Random::Shared().Range(-spin, spin); };
  if (body) body->SetAngularVelocity({draw(), draw(), draw()});
  for (const Ref<RagDoll_Bone>& child : childs) child->Flail(spin);
}

void RagDoll_Bone::PutToSleep() {
  if (body) body->Sleep();
  for (const Ref<RagDoll_Bone>& child : childs) child->PutToSleep();
}

void RagDoll_Bone::Wade(float surface, float kept) {
  if (body && body->Position().y < surface) {
    // Applied in each step, so it compounds: with 0.6, 10 m/s becomes 6, then 3.6.
    body->SetVelocity(body->Velocity() * kept);
    body->SetAngularVelocity(body->AngularVelocity() * kept);
  }
  for (const Ref<RagDoll_Bone>& child : childs) child->Wade(surface, kept);
}

float RagDoll_Bone::GetMaxBodyVelocity() const {
  // The head counts for half: at 0.7 m/s it gives 0.35, which does not keep the character from
  // standing up at the 0.4 limit.
  float fastest = body ? body->Velocity().Length() * (boneType == HumanBone::kHead ? 0.5f : 1) : 0;
  for (const Ref<RagDoll_Bone>& child : childs) fastest = Max(fastest, child->GetMaxBodyVelocity());
  return fastest;
}

void RagDoll_Bone::Impact(Data& data) {
  // `player` is null until Init2animator has run.
  if (player && data.type != Type::Mine) player->ImpactCallBack(data);
}

}  // namespace kestro
