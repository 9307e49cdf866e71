#include "game/core/help/nHelpRects.h"

#include "engine/canvas/Sprite.h"
#include "engine/canvas/UiRect.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "game/actors/hVR.h"
#include "game/core/help/nHelpGeometry.h"

namespace kestro::nHelp {

namespace {

using Corners = std::array<Vec3, 4>;

/// The place of a point that lies in the rectangle's plane.
Vec2 PlaceOf(Vec3 point, const Corners& corners) {
  const Vec3 across = corners[3] - corners[0], up = corners[1] - corners[0], offset = point - corners[0];
  return {Dot(offset, across) / across.LengthSquared(), Dot(offset, up) / up.LengthSquared()};
}

}  // namespace

Vec2 MouseToLocal(const UiRect& tr, Vec2 p) {
  Corners corners = tr.WorldCorners();
  for (Vec3& corner : corners) corner.z = 0;
  return PlaceOf({p.x, p.y, 0}, corners);
}

Vec2 MouseToLocal_0UP(const UiRect& tr, Vec2 p) {
  const Vec2 place = MouseToLocal(tr, p);
  return {place.x, 1 - place.y};
}

bool isMouseIntersect(const UiRect& tr, Vec2 p) {
  const Vec2 place = MouseToLocal(tr, p);
  return place.x >= 0 && place.x <= 1 && place.y >= 0 && place.y <= 1;
}

bool isIntersects(const Ray& ray, const UiRect& rect, float& len) {
  const Corners c = rect.WorldCorners();
  return isIntersects(ray, c[1], c[0], c[2], len) || isIntersects(ray, c[0], c[2], c[3], len);
}

bool InterctUV(const Ray& ray, const UiRect& rect, Vec2& retUV) {
  const Corners corners = rect.WorldCorners();
  const std::optional<float> distance = Plane::Through(corners[0], corners[1], corners[2]).Hit(ray);
  if (!distance || *distance <= 0) return false;
  retUV = PlaceOf(ray.At(*distance), corners);
  return true;
}

bool MouseOrHead_LocalPos(const UiRect& rect, Vec2& ret) {
  if (hVR::isVrMode()) return InterctUV(hVR::lastCamRay, rect, ret);
  ret = MouseToLocal(rect, input::MousePosition());
  return true;
}

void SetPosSize(UiRect& r, Vec2 pos, Vec2 size) {
  r.SetAnchoredPosition(pos);
  r.SetSizeDelta(size);
}

void FillFull(UiRect& r) {
  r.Stretch();
  r.Object().SetLocalScale(Vec3::kOne);
}

float GetSizeAcpect(const Sprite& sprite) {
  if (!sprite.texture) return 1;  // An icon, and those are square.
  const auto share = [](float length, int side) { return side < 1 ? 0 : length / side; };
  return share(sprite.region.width, sprite.texture->Width()) / share(sprite.region.height, sprite.texture->Height());
}

bool isPressed(const TouchPoint& touch) {
  using enum TouchPoint::Phase;
  return touch.tap_count >= 1 && touch.phase != kEnded && touch.phase != kCancelled;
}

}  // namespace kestro::nHelp
