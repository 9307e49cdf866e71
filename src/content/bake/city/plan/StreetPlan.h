#pragma once

#include "content/bake/city/plan/Layout.h"

namespace kestro::bake {

inline constexpr float kPavementWidth = 5;
/// Lamps, trees and bins stand within this far of the kerb; the rest of the pavement is kept clear (m).
inline constexpr float kVergeWidth = 1.9f;

/// A stretch of street from one junction's mouth to the next one's.
struct Road {
  RoadClass road_class = RoadClass::kStreet;
  Polyline middle;
  int from = 0, to = 0;                 ///< Junctions.
  int left_block = 0, right_block = 0;  ///< Seen along `middle`.
  bool is_bridge = false;

  RoadProfile Profile() const { return ProfileOf(road_class); }
  /// The middle of a boulevard's planted island, which is always straight.
  std::optional<Polyline> Median() const;
};

/// A road's end at a junction.
struct Arm {
  int road = 0;
  bool starts_here = false;
  Station mouth;  ///< The middle of the road's end, facing away from the junction.
};

struct Junction {
  Vec2 position;
  std::vector<Arm> arms;  ///< Three or four, clockwise.
  Polygon outline;        ///< Its asphalt, all of which can be seen from `position`.
};

/// One lane of a road, in the direction of travel.
struct Lane {
  int road = 0;
  int index = 0;         ///< 0 is next to the middle of the road.
  int from = 0, to = 0;  ///< Junctions.
  Polyline path;
  std::vector<int> turns;  ///< The ways on from its end; never empty.
};

/// A way through a junction, from the end of one lane to the start of another.
struct Turn {
  enum class Kind { kLeft, kStraight, kRight };

  Kind kind = Kind::kStraight;
  int from_lane = 0, to_lane = 0;
  Polyline path;
};

/// A cut across a block's pavement.
struct PavementPoint {
  Vec2 kerb;
  Vec2 back;      ///< On the plot line.
  int road = -1;  ///< The road beside the pavement from here to the next point; -1 round a junction.
};

/// A block's side along one road, with the block on its right.
struct Frontage {
  int road = 0;
  Polyline kerb;       ///< From junction mouth to junction mouth.
  Polyline plot_line;  ///< The back of the pavement, from corner to corner.
};

/// What the roads enclose. The one block of `District::kCoast` is everything outside the ring road instead.
struct Block {
  District district = District::kCoast;
  std::vector<PavementPoint> pavement;  ///< A closed loop, with the road on its left.
  std::vector<Frontage> frontages;
  Polygon plot;  ///< The backs of the pavement.

  /// The middle of the clear part of the pavement, closed, for people to walk along. It is clear 0.9 m to each side.
  Polyline Walk() const;
};

/// A cut through the shore, from the back of the ring road's pavement outwards.
struct ShorePoint {
  Station foot;  ///< Facing the sea.
  ShoreProfile profile;
  bool on_bridge = false;  ///< Up to the next point.

  Vec2 Out(float distance) const { return foot.point + foot.direction * distance; }
  Vec2 Edge() const { return Out(profile.width); }
  Vec2 Waterline() const { return Out(profile.width + profile.run); }
};

/// The single source of the island's ground, markings, plots, routes and map. Everything refers to everything else by
/// its index; heights come from `terrain::Height`.
struct StreetPlan {
  std::vector<Road> roads;
  std::vector<Junction> junctions;
  std::vector<Lane> lanes;
  std::vector<Turn> turns;
  std::vector<Block> blocks;
  std::vector<ShorePoint> shore;  ///< A closed loop, anticlockwise.

  /// Worked out on first use, from any thread.
  static const StreetPlan& Island();

  /// The middle of the zebra crossing near an arm's mouth, facing away from the junction.
  Station Crossing(const Arm& arm) const;
  /// Spots for parked cars at a street's kerbs, facing with the traffic; none on other roads or on bridges.
  std::vector<Station> ParkingPlaces(const Road& road) const;
};

}  // namespace kestro::bake
