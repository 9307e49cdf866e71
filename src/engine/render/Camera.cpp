/*
 * Turns points and rays between world, viewport and pixel coordinates, and builds the camera's
 * matrices. The conversions share `HalfViewAt`, so perspective and orthographic views go through
 * the same formulas. The pixel size is asked of the target or the screen at each call, so results
 * follow a resize. It also keeps the attached command buffers sorted.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/CommandBuffer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

/// Half the width and height of the view at a depth (m).
Vec2 HalfViewAt(const Camera& camera, float depth) {
  // At 60 degrees and a depth of 10 m this is 10 * tan(30°), about 5.77 m. A negative depth gives
  // a negative half, which is what mirrors points behind the camera. The orthographic size ignores
  // depth.
  const float half_height =
      camera.orthographic ? camera.orthographic_size : depth * std::tan(camera.field_of_view * kDegToRad / 2);
  return {half_height * camera.Aspect(), half_height};
}

}  // namespace

int Camera::PixelWidth() const { return target ? target->Width() : render::ScreenWidth(); }
int Camera::PixelHeight() const { return target ? target->Height() : render::ScreenHeight(); }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / PixelHeight(); }

Mat4 Camera::ViewMatrix() const { return Mat4::View(Object().Position(), Object().Rotation()); }

Mat4 Camera::ProjectionMatrix() const {
  if (!orthographic) return Mat4::Perspective(field_of_view, Aspect(), near_plane, far_plane);
  const Vec2 half = HalfViewAt(*this, 0);
  return Mat4::Orthographic(-half.x, half.x, -half.y, half.y, near_plane, far_plane);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 local = Object().DirectionToLocal(world - Object().Position());
  const Vec2 half = HalfViewAt(*this, local.z);
  // In perspective the view shrinks to a point at depth 0, and the division below would fail.
  if (half.y == 0) return {0, 0, local.z};
  // With a half width of 4 m, a point 2 m to the right gives (2 / 4 + 1) / 2 = 0.75.
  // `ViewportToWorld` reverses it: (0.75 * 2 - 1) * 4 = 2.
  return {(local.x / half.x + 1) / 2, (local.y / half.y + 1) / 2, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 viewport = WorldToViewport(world);
  return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Vec2 half = HalfViewAt(*this, viewport.z);
  const Vec3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
  return Object().Position() + Object().DirectionToWorld(local);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  return ViewportToWorld({screen.x / PixelWidth(), screen.y / PixelHeight(), screen.z});
}

Ray Camera::ViewportRay(Vec2 viewport) const {
  // The sideways travel for each metre of depth; orthographic rays have none and run parallel.
  const Vec2 slope = orthographic ? Vec2{} : Scale(viewport * 2 - Vec2::kOne, HalfViewAt(*this, 1));
  return {ViewportToWorld({viewport.x, viewport.y, near_plane}), Object().DirectionToWorld({slope.x, slope.y, 1})};
}

Ray Camera::ScreenRay(Vec2 screen) const { return ViewportRay({screen.x / PixelWidth(), screen.y / PixelHeight()}); }

void Camera::AttachBeforeLighting(std::shared_ptr<CommandBuffer> buffer) {
  // Attaching a buffer again moves it instead of listing it twice. The search below then places it
  // after those of equal order, so 5 goes into {0, 5, 10} just before the 10; it relies on the
  // list being sorted already.
  DetachBeforeLighting(buffer);
  const auto place = std::ranges::upper_bound(before_lighting_, buffer->order, {}, &CommandBuffer::order);
  before_lighting_.insert(place, std::move(buffer));
}

void Camera::DetachBeforeLighting(const std::shared_ptr<CommandBuffer>& buffer) {
  std::erase(before_lighting_, buffer);
}

}  // namespace kestro
