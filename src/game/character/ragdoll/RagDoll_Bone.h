#pragma once

#include <vector>

#include "engine/animation/HumanBone.h"
#include "game/weapons/ImpactHandler.h"

namespace kestro {

class PlayerControl;
class RigidBody;
struct Bounds;

/// One body of the physical ragdoll. Every operation goes on through the bones below it.
class RagDoll_Bone : public ImpactHandler {
 public:
  std::vector<Ref<RagDoll_Bone>> childs;
  HumanBone boneType = HumanBone::kHips;
  Vec3 offset_in_parent;  ///< Of its joint. The bones' objects are siblings, since each moves by itself.
  Ref<RigidBody> body;
  Ref<PlayerRagDoll_Item> curBoneRef;  ///< The same bone of the character.
  Ref<PlayerControl> player;

  /// Takes the character's pose. `andSetPos` is for the root: the other bones only take rotations, and hang from their
  /// joints.
  void Init2animator(PlayerControl& character, bool andSetPos);
  /// Gives the pose back.
  void UpdateBonePos(bool andSetPos);
  void SetBodyesVelocity(Vec3 velocity);
  /// Gives each bone a spin of its own, of up to `spin` rad/s about each axis.
  void Flail(float spin);
  void PutToSleep();
  /// Slows every bone below the height `surface` to the share `kept` of its speed.
  void Wade(float surface, float kept);
  /// The head counts half, since it lolls.
  float GetMaxBodyVelocity() const;

  /// Explosions reach the character through its body instead.
  void Impact(Data& data) override;

 private:
  /// Stills a ragdoll that has left the world, so that it does not fall for ever.
  void Park(Vec3 position);
  /// A box is sized to the person's trunk across and front to back, or to his shoe; a capsule to his head or limb.
  void TakeGirth(const Bounds& girth);
};

}  // namespace kestro
