#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

class Canvas;

/// Presents the interface in VR.
// TODO(vr): VR itself; until then it is always off.
class hVR : public Component {
 public:
  static bool isVrMode() { return false; }
  static bool isVirtualScreen() { return false; }
  static bool isVrNoVirtualScreen() { return false; }
  static void UpToVr(Canvas&, bool /*isEsc*/) {}
  static void ApplyNoZTestMat(SceneObject&) {}

  static inline Ref<hVR> me;
  static inline Ray lastCamRay;  ///< Where the head points.
  Ref<SceneObject> cursor;
};

}  // namespace kestro
