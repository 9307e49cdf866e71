/*
 * Street heights come from a smooth formula sampled at grid corners and joined by flat triangles.
 * Normals measure the formula itself, while the level test only compares an area with the limits
 * of hill and hump.
 */
#include "content/bake/city/plan/Terrain.h"

namespace kestro::bake::terrain {
namespace {

/// The hill rises in two steps, so that the roads round its waist and its top lie level. Each is (foot, top) radius.
constexpr Vec2 kLowerSlope{385, 228}, kUpperSlope{202, 66};
constexpr float kLowerRise = 17, kUpperRise = 15;
constexpr Rect kHump{400, -25, 137.5f, 50};
constexpr float kHumpHeight = 3.2f;

float SmoothHeight(Vec2 point) {
  if (std::abs(point.y - kHump.Center().y) <= kHump.height / 2 && point.x > kHump.x) {
    return kHumpHeight * SmoothStep(1 - std::abs(point.x - kHump.Center().x) / (kHump.width / 2));
  }
  const float radius = DistanceBetween(point, kSummit);
  const auto climbed = [&](Vec2 slope) { return SmoothStep(InverseLerp(slope.x, slope.y, radius)); };
  return kLowerRise * climbed(kLowerSlope) + kUpperRise * climbed(kUpperSlope);
}

}  // namespace

float Height(Vec2 point) {
  const Vec2 corner{std::floor(point.x / kCell) * kCell, std::floor(point.y / kCell) * kCell};
  const Vec2 within = (point - corner) / kCell;
  const float low = SmoothHeight(corner), high = SmoothHeight(corner + Vec2::kOne * kCell);
  // The third corner of the point's triangle. At (0.75, 0.25) within the cell, low, side and high
  // weigh 0.25, 0.5 and 0.25.
  const float side = SmoothHeight(corner + (within.x > within.y ? Vec2{kCell, 0} : Vec2{0, kCell}));
  return low + (side - low) * Max(within.x, within.y) + (high - side) * Min(within.x, within.y);
}

Vec3 Normal(Vec2 point) {
  const auto drop = [&](Vec2 step) { return SmoothHeight(point - step) - SmoothHeight(point + step); };
  return Vec3{drop({1, 0}), 2, drop({0, 1})}.Normalized();
}

bool IsLevel(const Rect& area) {
  const Vec2 nearest = Max(area.Low(), Min(area.High(), kSummit));
  // A height can draw on a corner up to a cell's diagonal away, 17.7 m, so the foot gets 18.75 m
  // to spare.
  return DistanceBetween(nearest, kSummit) > kLowerSlope.x + 1.5f * kCell && !area.Overlaps(kHump);
}

}  // namespace kestro::bake::terrain
