#pragma once

#include "engine/scene/SceneObject.h"

namespace kestro {

/// Something that a hand or the body can be drawn to.
class TargetIK : public Component {
 public:
  bool useRotation = false;       ///< The hand takes its rotation too.
  float curAlpha = 0;             ///< How far the holder has blended to it, 0..1.
  Ref<SceneObject> useHandPoser;  ///< The pose that the fingers take, if any.
  float dist2cam = 0;             ///< Ignored beyond this from the camera, at the lowest quality (m); 0 is no limit.

  SceneObject& our_tr() const { return Object(); }
  /// The world point to reach.
  virtual Vec3 GetPosToIK() const { return our_tr().Position(); }
};

}  // namespace kestro
