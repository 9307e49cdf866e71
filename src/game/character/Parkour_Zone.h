#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

/// A box for climbing in: its object's pose, with the local scale as its size.
class Parkour_Zone : public Component {
 public:
  static inline std::vector<Ref<Parkour_Zone>> zones;  ///< The enabled ones.

  Ref<SceneObject> TestIntersection;  ///< Optional: its coming and going is logged.

  /// A point on a face is outside.
  bool isPointInside(Vec3 point) const;
  /// 1 inside any zone, 0 outside them all, -1 when there is none.
  static int isPointInsideStatic(Vec3 point);

  void WhenEnabled() override { zones.emplace_back(this); }
  void WhenDisabled() override { std::erase(zones, this); }
  void FrameStep() override;

 private:
  bool lastInside = false;
};

}  // namespace kestro
