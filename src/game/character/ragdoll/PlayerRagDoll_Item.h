#pragma once

#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"
#include "game/weapons/ImpactHandler.h"

namespace kestro {

class PlayerControl;

/// A bone of a character's animated skeleton, which takes the ragdoll's pose and passes hits on.
class PlayerRagDoll_Item : public ImpactHandler {
 public:
  Ref<PlayerControl> player;
  std::vector<Ref<PlayerRagDoll_Item>> childs;  ///< A slot is empty when a server has pruned its bone.
  HumanBone boneType = HumanBone::kHips;
  Vec3 additionalRot;   ///< From the ragdoll bone's rotation to this one's (Euler degrees).
  Quat storedRotation;  ///< Its local rotation when the character began to stand up.
  bool isUsed = false;  ///< Only while the tree is pruned.
  /// Of the trunk's bones: across and front to back, the box of this person's body around it, in its own frame; of
  /// the head and the limbs, the box of a capsule around them; of the feet, the box round the shoes. Its ragdoll piece
  /// takes these, so that a stout one lies on his belly; empty keeps the template's.
  Bounds girth = Bounds::Empty();

  /// Calls `visitor` for this bone and those below it, depth first.
  void Visit(auto&& visitor) {
    visitor(*this);
    for (const Ref<PlayerRagDoll_Item>& child : childs) {
      if (child) child->Visit(visitor);
    }
  }

  /// Explosions reach the character through its body instead.
  void Impact(Data& data) override;
};

}  // namespace kestro
