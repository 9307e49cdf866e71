#pragma once

#include "content/bake/city/plan/Polyline.h"

// The island as its designer draws it: streets as free lines, districts and shores as regions. `StreetPlan` works out
// the rest.
namespace kestro::bake {

enum class RoadClass { kStreet, kHighway, kBoulevard };

/// A road's cross-section, the same on both sides of its middle (m). Traffic keeps to the right.
struct RoadProfile {
  int lanes = 1;  ///< Each way.
  float lane_width = 3.8f;
  float median = 0;         ///< From the middle to the first lane.
  float half_width = 6.2f;  ///< From the middle to the kerb. A street has room to park beside its lane.

  /// From the middle of the road to the middle of a lane; lane 0 is the innermost.
  constexpr float LaneOffset(int lane) const { return median + (lane + 0.5f) * lane_width; }
};

constexpr RoadProfile ProfileOf(RoadClass road_class) {
  switch (road_class) {
    case RoadClass::kHighway:
      return {2, 3.7f, 0.3f, 8.7f};
    case RoadClass::kBoulevard:
      return {2, 3.6f, 1.9f, 10.1f};
    default:
      return {};
  }
}

enum class District { kDowntown, kOldTown, kBrickQuarter, kSuburb, kHill, kHarbour, kBeach, kPark, kWater, kCoast };

enum class ShoreKind { kRocks, kBeach, kQuay };

/// How the land outside the ring road meets the sea.
struct ShoreProfile {
  ShoreKind kind = ShoreKind::kRocks;
  float width = 0;  ///< Level land beyond the pavement (m).
  float run = 0;    ///< From there to the water's edge (m).
};

/// A street's whole course. What sticks out beyond its first and last crossing is dropped.
struct StreetLine {
  RoadClass road_class = RoadClass::kStreet;
  Polyline course;
};

inline constexpr Vec2 kCircus{-100, 0};  ///< Where the two boulevards meet, round the monument.
inline constexpr float kChannelX = 470;  ///< The middle of the channel between downtown and the harbour.

std::vector<StreetLine> DrawStreets();
/// For a block with its middle here.
District DistrictAt(Vec2 point);
/// For this spot on the ring road's outer pavement.
ShoreProfile ShoreAt(Vec2 point);

}  // namespace kestro::bake
