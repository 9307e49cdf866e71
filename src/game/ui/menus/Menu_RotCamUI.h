#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "game/core/math/AABB.h"
#include "game/core/math/nNode.h"

namespace kestro {

class CamCurrent;
class UiRect;

/// A press on its rectangle does not turn an orbit camera.
class Menu_RotCamIgnore : public Component {
 public:
  static inline std::vector<Ref<Menu_RotCamIgnore>> instances;  ///< The enabled ones.

  Ref<UiRect> rect;

  static bool isIntersect(Vec2 point);

  void WhenEnabled() override;
  void WhenDisabled() override { std::erase(instances, this); }
};

/// The camera that circles a car or a character in an editor, turned by dragging over its rectangle.
class Menu_RotCamUI : public Component {
 public:
  static inline std::vector<Ref<Menu_RotCamUI>> arrayMe_s;  ///< The enabled ones.

  Ref<UiRect> mainRect;
  float curCamPitch = 0, curCamYaw = 0;  ///< (degrees)
  AABB body_aabb;                        ///< Of what is shown, around `target_pos`.
  Vec3 target_pos;
  Vec3 cam_pos{0, 1, 1};         ///< From the top of the box's front (m).
  float cam_look_at_y = 0.25f;   ///< Above the middle of the box (m).
  float camFovy = 60;            ///< (degrees)
  Vec3 aabb_scale = Vec3::kOne;  ///< How much of the box counts towards the distance.
  Ref<CamCurrent> cam;

  /// Widens a vertical field of view on a screen narrower than 16:9.
  static float GetCamFovyAcpect();

  void WhenCreated() override;
  void WhenEnabled() override { arrayMe_s.push_back(this); }
  void FrameStep() override;
  void WhenDisabled() override { std::erase(arrayMe_s, this); }
  void WhenDestroyed() override;

 private:
  bool TurnsAt(Vec2 point) const;
  void FollowFinger();
  void Turn();
  void PoseNodes();
  void PlaceCamera();

  nNode rootCam, pitchCam, nodeCam;
  bool isMousePressOnUI = false;
  int touchs_fingerId = TouchPoint::kNoFinger;
  Vec2 touchs_lastPos, touchs_velocity;
};

}  // namespace kestro
