#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/math/LineVector2.h"

namespace kestro {

/// A fan of rays on the ground plan that finds the freest way between walls.
class AI_RayTrace : public Component {
 public:
  struct AiRayResult {
    float ange_rad = 0;  ///< Counter-clockwise from the direction of the cast.
    Vec2 point;          ///< Where the ray ended.
    float dist = 0;      ///< How far that is (m).
  };

  static constexpr float ray_len = 60;

  std::vector<AiRayResult> ray_results;  ///< Outwards on the right, then inwards on the left.

  /// With 15 rays, which are closest together straight ahead.
  AI_RayTrace();

  /// From the angles of one side, in degrees, the first of which is the middle ray's.
  void Init(std::span<const float> temp_anges);
  void DoRay(std::span<const LineVector2> lines, Vec2 pos, Vec2 dir);
  static void RayCast(std::span<const LineVector2> lines, const LineVector2& line, AiRayResult& ret);
  /// The end of the longest ray; when that is far and nearly straight ahead, straight ahead.
  Vec2 GetBestPoint(Vec2 car_pos, Vec2 car_dir);
};

}  // namespace kestro
