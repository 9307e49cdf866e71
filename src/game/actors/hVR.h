#pragma once

#include "engine/input/Input.h"
#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/help/nHelpRects.h"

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
  static void UpCursorPos(const UiRect& /*plane*/) {}
  static void SetVirtualScreenEnable(bool /*enable*/) {}
  /// The mouse, or in VR the head, points at the rectangle.
  static bool isMouseOrHeadIntersect(const UiRect& rect) {
    return nHelp::isMouseIntersect(rect, input::MousePosition());
  }
  static void ApplyNoZTestMat(SceneObject&) {}

  static inline Ref<hVR> me;
  static inline Ray lastCamRay;  ///< Where the head points.
  Ref<SceneObject> cursor;
};

}  // namespace kestro
