/*
 * Chooses a weapon's next muzzle effect, and the pose and aim offset that fit the character's
 * skeleton.
 */
#include "game/weapons/WeaponeInfo.h"

#include "game/character/PlayerControl.h"

namespace kestro {

using Skeleton = PlayerControl::WeaponeOffsetType;

Ref<SceneObject> WeaponeInfo::GetPartiles() {
  if (firePartiles.empty()) return {};
  // Steps before reading, so three effects play in the order 1, 2, 0.
  lastIndex = (lastIndex + 1) % firePartiles.size();
  return firePartiles[lastIndex];
}

Vec3 WeaponeInfo::GetLookAtOffset(const PlayerControl& player) const {
  return player.weaponeOffsetType == Skeleton::newSkelet ? lookAtOffset_New : lookAtOffset;
}

void WeaponeInfo::PlaceInHand(SceneObject& model, const PlayerControl& player) const {
  Ref<SceneObject> pose = trOffset;
  // A pose made for the skeleton wins over `trOffset`; `basePos` and `baseRot` serve only when
  // neither is set.
  if (player.weaponeOffsetType == Skeleton::old_skelet && old_TrOffset) pose = old_TrOffset;
  if (player.weaponeOffsetType == Skeleton::newSkelet && trOffsetNew) pose = trOffsetNew;
  if (pose) return model.SetLocalPose(pose->LocalPosition(), pose->LocalRotation());
  model.SetLocalPose(basePos, Quat::FromEuler(baseRot));
}

}  // namespace kestro
