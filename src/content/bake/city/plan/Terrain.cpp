#include "content/bake/city/plan/Terrain.h"

namespace kestro::bake::terrain {
namespace {

constexpr float kHillHeight = 36, kHillRadius = 350, kPlateauRadius = 45;
constexpr Rect kHump{400, -25, 137.5f, 50};
constexpr float kHumpHeight = 3.2f;

float SmoothHeight(Vec2 point) {
  if (std::abs(point.y - kHump.Center().y) <= kHump.height / 2 && point.x > kHump.x) {
    return kHumpHeight * SmoothStep(1 - std::abs(point.x - kHump.Center().x) / (kHump.width / 2));
  }
  return kHillHeight * SmoothStep(InverseLerp(kHillRadius, kPlateauRadius, DistanceBetween(point, kSummit)));
}

}  // namespace

float Height(Vec2 point) {
  const Vec2 corner{std::floor(point.x / kCell) * kCell, std::floor(point.y / kCell) * kCell};
  const Vec2 within = (point - corner) / kCell;
  const float low = SmoothHeight(corner), high = SmoothHeight(corner + Vec2::kOne * kCell);
  const float side = SmoothHeight(corner + (within.x > within.y ? Vec2{kCell, 0} : Vec2{0, kCell}));
  return low + (side - low) * Max(within.x, within.y) + (high - side) * Min(within.x, within.y);
}

Vec3 Normal(Vec2 point) {
  const auto drop = [&](Vec2 step) { return SmoothHeight(point - step) - SmoothHeight(point + step); };
  return Vec3{drop({1, 0}), 2, drop({0, 1})}.Normalized();
}

bool IsLevel(const Rect& area) {
  const Vec2 nearest = Max(area.Low(), Min(area.High(), kSummit));
  return DistanceBetween(nearest, kSummit) > kHillRadius + 1.5f * kCell && !area.Overlaps(kHump);
}

}  // namespace kestro::bake::terrain
