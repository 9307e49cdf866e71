#pragma once

#include "game/weapons/props/FragileProp.h"

namespace kestro {

/// A prop that a hard knock or a shot replaces by its broken pieces.
class Destruction : public FragileProp {
 public:
  /// Clears the pieces away once the camera has left.
  class DeleteAfterDist : public Component {
   public:
    void FrameStep() override;

   private:
    int skipCount = 0;
  };

  Ref<SceneObject> DestroedObject;  ///< The template of the pieces.
  Ref<Collider> ourCollider;

  /// Returns the pieces, if there are any.
  Ref<SceneObject> DestractIt(Vec3 pos);
  void Impact(Data& data) override;
  void WhenCreated() override;

 private:
  void InCollision(const Contact& contact) override;
};

}  // namespace kestro
