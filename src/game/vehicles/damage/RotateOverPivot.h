#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Ref.h"

namespace kestro {

class SceneObject;

/// Turns an object about a point other than its origin.
class RotateOverPivot {
 public:
  /// `setPos`, the pivot, and the rotations are in the frame of `setParent`.
  void Init(SceneObject& setTr, SceneObject& setParent, Vec3 setPos);
  void Reset();
  Quat localRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);

  Ref<SceneObject> tr, trParent;
  Vec3 pos;
  Quat initRot;  ///< With `initPos`, the object's local pose when it was bound.
  Vec3 initPos;

 private:
  Quat rotation_;
};

}  // namespace kestro
