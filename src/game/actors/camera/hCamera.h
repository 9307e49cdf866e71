#pragma once

#include "engine/math/Geometry.h"

namespace kestro {

class Camera;

/// The scene-load camera as of this step, for the many tests of streaming, culling and spawning.
class hCamera {
 public:
  static inline Frustum cameraPlanes{{Plane{{}}, Plane{{}}, Plane{{}}, Plane{{}}, Plane{{}}, Plane{{}}}};
  static inline Vec3 firstCamPos;
  static inline Vec3 firstCamDir;
  static inline float fieldOfView = 60;  ///< Vertical, in degrees.
  static inline float pixelHeight = 1024;
  static constexpr float kNearPlane = 0.2f, kNearPlaneAtTheHead = 0.08f;  ///< (m)

  static void UpdateCamerasInfo();
  static Vec3 firstCamGlobalPos() { return firstCamPos; }
  static float GetMinDist(Vec3 b) { return DistanceBetween(firstCamPos, b); }
  /// 1 straight ahead, 0.5 abeam, 0 straight behind.
  static float GetDot01(Vec3 bodyPos) { return (Dot((bodyPos - firstCamPos).Normalized(), firstCamDir) + 1) / 2; }
  static bool isVisible(const Frustum& planes, const Bounds& bound) { return planes.Touches(bound); }
  static void FrustumPlanes(const Camera& cam, Frustum& arr);
  /// Sets the field of view and the clip planes.
  static void SetFovY_CheckVR(Camera& cam, float fovY, bool isFirstPersion);
  /// Moves the camera rig to where the player will start.
  static void InitStartPose();
  /// Only reports that it is obsolete.
  static void SetFirstCamPos(Vec3 setPos);
};

}  // namespace kestro
