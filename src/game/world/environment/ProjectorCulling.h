#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class BoxProjector;
class Material;
class PlayerControl;

/// Shows a projected shadow only near the camera and in view, fading it out towards the end of its range; a person's
/// shadow also fades while he sits in a vehicle.
class ProjectorCulling : public Component {
 public:
  float DisnaceView = 40;     ///< The range before the level-of-detail bias scales it (m).
  bool isUsedInMenu = false;  ///< Always shown, whole, wherever the camera is.
  Ref<BoxProjector> pr;
  Ref<PlayerControl> playerControl;  ///< The person whose shadow it is, if any.
  bool isPlayer = false;
  float curOpacity = 1;
  Vec3 center, size;              ///< The projector's box, in its own space.
  std::shared_ptr<Material> mat;  ///< Its own copy, whose alpha fades it.

  /// Finds the projector and the person above it.
  void Init();
  /// How far it is shown (m).
  float ViewDistance() const;

  void WhenCreated() override;
  void AfterFrameStep() override;

 private:
  bool IsShown();
  float Opacity(float distance) const;
};

}  // namespace kestro
