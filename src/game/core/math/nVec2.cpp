#include "game/core/math/nVec2.h"

#include "game/core/help/nHelpGeometry.h"

namespace kestro::nVec2 {
namespace {

/// Rounding takes the cosine of opposite unit vectors below -1, and that must not read as "straight ahead".
float AngleOfCosine(float cosine) {
  constexpr float kRounding = 1e-5f;
  const float angle = std::acos(cosine < -1 && cosine > -1 - kRounding ? -1 : cosine);
  return std::isnan(angle) ? 0 : angle;
}

}  // namespace

Vec2 Rot(Vec2 v, float angle) { return v * std::cos(angle) + perpendicular(v) * std::sin(angle); }

float GetAngeInRadians(Vec2 vec, Vec2 by_vec) {
  const float angle = AngleOfCosine(Dot(by_vec, vec.Normalized()));
  return Cross(vec, by_vec) < 0 ? -angle : angle;
}

float Angle(Vec2 v, Vec2 w) {
  const float degrees = AngleOfCosine(Dot(v, w)) * kRadToDeg;
  return Cross(v, w) > 0 ? -degrees : degrees;
}

Vec2 ClosestPointOnSegment(Vec2 P, Vec2 A, Vec2 B) { return nHelp::ClosestPointOnSegment2(P, A, B); }

}  // namespace kestro::nVec2
