/*
 * Casts a fan of rays against wall segments and picks the point to head for. Init sets the angles,
 * DoRay overwrites each ray's end and length, and GetBestPoint chooses among those, so it needs a
 * DoRay from the same position and direction first.
 */
#include "game/ai/steering/AI_RayTrace.h"

#include <algorithm>

namespace kestro {

AI_RayTrace::AI_RayTrace() {
  constexpr float kWidest = 80, kFirstGap = 4, kGapGrowth = 0.3f;
  std::vector<float> angles;
  // Gives 0, 4, 9.2, then about 16, 24.7, 36.2, 51 and 70.3 degrees; the next, 95.4, is too wide.
  for (float angle = 0; angle < kWidest; angle += angle * kGapGrowth + kFirstGap) angles.push_back(angle);
  Init(angles);
}

void AI_RayTrace::Init(std::span<const float> temp_anges) {
  ray_results.clear();
  // Starts at 1 so that the middle ray is added just once, by the loop below.
  for (size_t i = 1; i < temp_anges.size(); ++i) ray_results.emplace_back().ange_rad = -temp_anges[i] * kDegToRad;
  for (size_t i = temp_anges.size(); i-- > 0;) ray_results.emplace_back().ange_rad = temp_anges[i] * kDegToRad;
}

void AI_RayTrace::DoRay(std::span<const LineVector2> lines, Vec2 pos, Vec2 dir) {
  for (AiRayResult& result : ray_results)
    RayCast(lines, {pos, pos + nVec2::Rot(dir, result.ange_rad) * ray_len}, result);
}

void AI_RayTrace::RayCast(std::span<const LineVector2> lines, const LineVector2& line, AiRayResult& ret) {
  // A ray that meets no wall keeps its full length.
  ret.point = line.b;
  ret.dist = ray_len;
  for (const LineVector2& wall : lines) {
    Vec2 crossing;
    if (!line.intersection(wall, crossing)) continue;
    if (const float distance = DistanceBetween(line.a, crossing); distance < ret.dist) {
      ret.point = crossing;
      ret.dist = distance;
    }
  }
}

Vec2 AI_RayTrace::GetBestPoint(Vec2 car_pos, Vec2 car_dir) {
  constexpr float kFar = 10, kNearlyAhead = 4, kSight = 150;
  // Of equally long rays the first in the list wins.
  AiRayResult& best = *std::ranges::max_element(ray_results, {}, &AiRayResult::dist);
  if (best.dist > kFar) {
    const Vec2 side = nVec2::perpendicular(car_dir).Normalized() * kNearlyAhead;
    // A 4 degree ray that ends at 50 m is 3.5 m aside, within 4, so the point moves onto the line
    // ahead, also in `ray_results`.
    LineVector2{car_pos, car_pos + car_dir * kSight}.intersection({best.point + side, best.point - side}, best.point);
  }
  return best.point;
}

}  // namespace kestro
