/*
 * Turns the drawn street lines into a network of junctions, roads, blocks, shore and lanes.
 * `PlanIsland` passes one `StreetPlan` through a fixed series of steps, and each step reads what
 * earlier ones stored. The parts refer to each other by index, so nothing may be removed or
 * reordered once it is linked. An arm is one end of a road as its junction sees it, with a mouth
 * that points away from the junction; the arms' clockwise order is what lets corners and blocks be
 * found by stepping to a neighbour.
 */
#include "content/bake/city/plan/StreetPlan.h"

#include <algorithm>
#include <set>

namespace kestro::bake {
namespace {

/// Sets how far a mouth lies back from the crossing kerbs: wide enough for a right turn at 30 km/h.
constexpr float kKerbRadius = 9.5f;
// Must be at least 2, because `TraceBlock` reads the plot's tip from the second point of a corner.
constexpr int kCornerSegments = 6;
/// Crossings closer than this are one junction (m).
constexpr float kSameJunction = 12;
/// Bends of less than this count as straight on (degrees).
constexpr float kStraightOn = 35;

/// A junction on a street's course.
struct Stop {
  float distance;
  int junction;
};

int JunctionAt(StreetPlan& plan, Vec2 point) {
  const auto is_near = [&](const Junction& junction) {
    return DistanceBetween(junction.position, point) < kSameJunction;
  };
  const auto found = std::ranges::find_if(plan.junctions, is_near);
  // Taken before the push, which invalidates `found`. For a new junction this equals the old size
  // and so names the element about to be added. A merged junction keeps the position of its first
  // crossing.
  const int index = static_cast<int>(found - plan.junctions.begin());
  if (found == plan.junctions.end()) plan.junctions.push_back({.position = point});
  return index;
}

/// The distances along both lines of each point where they cross.
std::vector<Vec2> Crossings(const Polyline& a, const Polyline& b) {
  const auto segment = [](const Polyline& line, size_t i) {
    return Station{line.Points()[i], (line.Points()[i + 1] - line.Points()[i]).Normalized()};
  };
  const auto reaches = [](const Polyline& line, size_t i, float along) {
    // The centimetre of slack keeps a crossing at a shared point from slipping between two
    // segments. It may then be found twice; `JunctionAt` merges the two, and `CutIntoRoads` skips
    // the empty stretch between them.
    return along > -0.01f && line.DistanceOf(i) + along < line.DistanceOf(i + 1) + 0.01f;
  };
  std::vector<Vec2> crossings;
  for (size_t i = 0; i + 1 < a.Points().size(); ++i) {
    for (size_t j = 0; j + 1 < b.Points().size(); ++j) {
      const auto along = Intersect(segment(a, i), segment(b, j));
      if (!along || !reaches(a, i, along->x) || !reaches(b, j, along->y)) continue;
      // The limit of 0.9 rules out lines within about 26 degrees of each other.
      if (std::abs(Dot(segment(a, i).direction, segment(b, j).direction)) > 0.9f) continue;  // One continues the other.
      crossings.push_back(*along + Vec2{a.DistanceOf(i), b.DistanceOf(j)});
    }
  }
  return crossings;
}

void AddRoad(StreetPlan& plan, RoadClass road_class, Polyline middle, int from, int to) {
  const int index = static_cast<int>(plan.roads.size());
  // Both arms are made before `middle` is moved away. The far end uses the reversed line, so that
  // its mouth also leads away from its junction.
  plan.junctions[from].arms.push_back({index, true, middle.Start()});
  plan.junctions[to].arms.push_back({index, false, middle.Reversed().Start()});
  plan.roads.push_back({road_class, std::move(middle), from, to});
}

// Makes a road between each two successive stops; whatever lies before the first or after the last
// is dropped. A loop needs at least one stop. With a length of 100 and stops at 20 and 70, a third
// is added at 120, and the road from 70 to 120 runs through the seam.
void CutIntoRoads(StreetPlan& plan, const StreetLine& street, std::vector<Stop> stops) {
  std::ranges::sort(stops, {}, &Stop::distance);
  Polyline course = street.course;
  if (DistanceBetween(course.Start().point, course.End().point) < 1) {
    // A loop: a second lap lets the last road run through the seam.
    stops.push_back({stops.front().distance + course.Length(), stops.front().junction});
    std::vector<Vec2> laps = course.Points();
    laps.insert(laps.end(), course.Points().begin() + 1, course.Points().end());
    course = Polyline(std::move(laps));
  }
  for (size_t i = 1; i < stops.size(); ++i) {
    const Stop from = stops[i - 1], to = stops[i];
    if (from.junction == to.junction) continue;
    AddRoad(plan, street.road_class, course.Slice(from.distance, to.distance), from.junction, to.junction);
  }
}

void BuildGraph(StreetPlan& plan, const std::vector<StreetLine>& streets) {
  std::vector<std::vector<Stop>> stops(streets.size());
  for (size_t a = 0; a < streets.size(); ++a) {
    for (size_t b = a + 1; b < streets.size(); ++b) {
      for (const Vec2 along : Crossings(streets[a].course, streets[b].course)) {
        const int junction = JunctionAt(plan, streets[a].course.At(along.x).point);
        stops[a].push_back({along.x, junction});
        stops[b].push_back({along.y, junction});
      }
    }
  }
  // Cutting waits until all pairs of streets have been compared, since a later pair can add a stop
  // between two earlier ones.
  for (size_t i = 0; i < streets.size(); ++i) CutIntoRoads(plan, streets[i], stops[i]);
  for (Junction& junction : plan.junctions) {
    // Rising yaw is clockwise, so the next index is the next arm clockwise, wrapping at the end.
    // No arms are added after this, which keeps the pointers used by `TraceBlock` valid.
    std::ranges::sort(junction.arms, {}, [](const Arm& arm) { return YawOf(arm.mouth.direction); });
  }
}

float HalfWidth(const StreetPlan& plan, const Arm& arm) { return plan.roads[arm.road].Profile().half_width; }

/// How far from the junction's middle an arm must end to leave room for its rounded corners.
float Setback(const StreetPlan& plan, const Junction& junction, const Arm& arm) {
  float setback = 0;
  for (const Arm& other : junction.arms) {
    const float angle = AngleBetween(arm.mouth.direction, other.mouth.direction);
    if (&other == &arm || angle > 180 - kStraightOn) continue;
    const float across = HalfWidth(plan, other) + kKerbRadius, along = HalfWidth(plan, arm) + kKerbRadius;
    // This is where a circle of `kKerbRadius` that touches both kerbs has its centre, measured
    // along the arm. For two streets at a right angle it is 6.2 + 9.5 = 15.7 m, at 60 degrees
    // about 27.2 m. Arms that are nearly opposite are skipped above: they form no corner, and the
    // sine would approach zero.
    setback = Max(setback, (across + along * std::cos(angle * kDegToRad)) / std::sin(angle * kDegToRad));
  }
  return setback;
}

// Goes in three passes: all setbacks are taken from the uncut directions, then each road is cut at
// both ends at once, and only then are the mouths moved to the new ends. In `setbacks`, x belongs
// to the road's start and y to its end.
void OpenJunctions(StreetPlan& plan) {
  std::vector<Vec2> setbacks(plan.roads.size());
  for (const Junction& junction : plan.junctions) {
    for (const Arm& arm : junction.arms) setbacks[arm.road][arm.starts_here ? 0 : 1] = Setback(plan, junction, arm);
  }
  for (size_t i = 0; i < plan.roads.size(); ++i) {
    Polyline& middle = plan.roads[i].middle;
    middle = middle.Slice(setbacks[i].x, middle.Length() - setbacks[i].y);
  }
  for (Junction& junction : plan.junctions) {
    for (Arm& arm : junction.arms) {
      const Polyline& middle = plan.roads[arm.road].middle;
      arm.mouth = arm.starts_here ? middle.Start() : middle.Reversed().Start();
    }
  }
}

/// The pavement round a corner, for someone who arrives by one arm and leaves by the next one to the right.
std::vector<PavementPoint> Corner(const StreetPlan& plan, const Arm& in, const Arm& out) {
  const auto arriving = [&](float beyond_kerb) {
    return Station{in.mouth.Beside(-HalfWidth(plan, in) - beyond_kerb), -in.mouth.direction};
  };
  const auto leaving = [&](float beyond_kerb) {
    return Station{out.mouth.Beside(HalfWidth(plan, out) + beyond_kerb), out.mouth.direction};
  };
  const Station from = arriving(kPavementWidth), to = leaving(kPavementWidth);
  const bool is_sharp = AngleBetween(from.direction, to.direction) > kStraightOn;
  const int segments = is_sharp ? kCornerSegments : 2;
  const Polyline kerb = Polyline::Joining(arriving(0), leaving(0), segments);
  // The plot keeps a square corner for a building to stand on.
  const Vec2 tip = is_sharp ? from.point + from.direction * Intersect(from, to)->x
                            : Polyline::Joining(from, to, segments).Points()[1];
  std::vector<PavementPoint> corner;
  for (int i = 0; i <= segments; ++i) {
    corner.push_back({kerb.Points()[i], i == 0 ? from.point : i == segments ? to.point : tip});
  }
  return corner;
}

void OutlineJunction(const StreetPlan& plan, Junction& junction) {
  const size_t count = junction.arms.size();
  for (size_t i = 0; i < count; ++i) {
    junction.outline.push_back(junction.arms[i].mouth.point);
    // `Corner` runs from the next arm back to this one, so it is read in reverse to keep the
    // outline clockwise.
    const auto corner = Corner(plan, junction.arms[(i + 1) % count], junction.arms[i]);
    for (auto point = corner.rbegin(); point != corner.rend(); ++point) junction.outline.push_back(point->kerb);
  }
}

/// The middle of an arm's road, leading away from the junction.
Polyline Outwards(const StreetPlan& plan, const Arm& arm) {
  const Polyline& middle = plan.roads[arm.road].middle;
  return arm.starts_here ? middle : middle.Reversed();
}

/// The far end of an arm's road, and the arm that is the sharpest right turn from it.
std::pair<const Arm*, const Arm*> FollowRightKerb(const StreetPlan& plan, const Arm& arm) {
  const Road& road = plan.roads[arm.road];
  const std::vector<Arm>& arms = plan.junctions[arm.starts_here ? road.to : road.from].arms;
  // The road's index is enough to find the arm, because `CutIntoRoads` makes no road that starts
  // and ends at the same junction. Arms are sorted clockwise, so the sharpest right turn is the
  // one before it.
  const size_t end = std::ranges::find(arms, arm.road, &Arm::road) - arms.begin();
  return {&arms[end], &arms[(end + arms.size() - 1) % arms.size()]};
}

// Walks along the right-hand kerb and turns right at each junction until it returns to `first`,
// which closes one block. Each arm stands for one side of one road, so it belongs to exactly one
// block. The index stored in the roads holds only if the caller appends the returned block before
// tracing another.
Block TraceBlock(StreetPlan& plan, const Arm& first, std::set<const Arm*>& visited) {
  Block block;
  std::vector<Vec2> tips;
  std::vector<std::vector<Vec2>> plot_lines;
  for (const Arm* arm = &first; visited.insert(arm).second;) {
    Road& road = plan.roads[arm->road];
    (arm->starts_here ? road.right_block : road.left_block) = static_cast<int>(plan.blocks.size());
    const Polyline kerb = Outwards(plan, *arm).Offset(road.Profile().half_width);
    const Polyline back = Outwards(plan, *arm).Offset(road.Profile().half_width + kPavementWidth);
    // The last point is left out because the corner starts there; the corner's last point is left
    // out for the next road in turn.
    for (size_t i = 0; i + 1 < kerb.Points().size(); ++i) {
      block.pavement.push_back({kerb.Points()[i], back.Points()[i], arm->road});
    }
    const auto [end, next] = FollowRightKerb(plan, *arm);
    const auto corner = Corner(plan, *end, *next);
    block.pavement.insert(block.pavement.end(), corner.begin(), corner.end() - 1);
    block.frontages.push_back({arm->road, kerb});
    plot_lines.push_back(back.Points());
    tips.push_back(corner[1].back);
    arm = next;
  }
  for (size_t i = 0; i < tips.size(); ++i) {
    // Done after the walk, because the first road's preceding corner is the last one traced. Each
    // plot line now reaches from tip to tip.
    plot_lines[i].insert(plot_lines[i].begin(), tips[(i + tips.size() - 1) % tips.size()]);
    plot_lines[i].push_back(tips[i]);
    block.frontages[i].plot_line = Polyline(plot_lines[i]);
  }
  for (const PavementPoint& point : block.pavement) {
    // The points round a corner repeat its tip, which should appear once in the plot.
    if (block.plot.empty() || block.plot.back() != point.back) block.plot.push_back(point.back);
  }
  // Inner blocks are walked clockwise. The outside of the whole network comes out anticlockwise,
  // with a negative area, and that is the coast.
  block.district = Area(block.plot) < 0 ? District::kCoast : DistrictAt(Centroid(block.plot));
  return block;
}

void TraceBlocks(StreetPlan& plan) {
  std::set<const Arm*> visited;
  for (const Junction& junction : plan.junctions) {
    for (const Arm& arm : junction.arms) {
      if (!visited.contains(&arm)) plan.blocks.push_back(TraceBlock(plan, arm, visited));
    }
  }
  const auto is_wet = [&](int block) {
    return plan.blocks[block].district == District::kWater || plan.blocks[block].district == District::kCoast;
  };
  // Needs both sides, so it waits for all blocks. The ring road counts as a bridge only where the
  // block inside it is water too.
  for (Road& road : plan.roads) road.is_bridge = is_wet(road.left_block) && is_wet(road.right_block);
}

void TraceShore(StreetPlan& plan) {
  constexpr float kSpacing = 16;
  const auto& pavement = std::ranges::find(plan.blocks, District::kCoast, &Block::district)->pavement;
  for (size_t i = 0; i < pavement.size(); ++i) {
    const PavementPoint &from = pavement[i], &to = pavement[(i + 1) % pavement.size()];
    // Pieces are at most 16 m long: 40 m gives three of 13.3 m. Repeated tips have no length, give
    // zero steps and are skipped. The end point is left to the next piece.
    const int steps = CeilToInt(DistanceBetween(from.back, to.back) / kSpacing);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Vec2 foot = Lerp(from.back, to.back, t);
      const bool on_bridge = from.road >= 0 && plan.roads[from.road].is_bridge;
      plan.shore.push_back({{foot, (foot - Lerp(from.kerb, to.kerb, t)).Normalized()}, ShoreAt(foot), on_bridge});
    }
  }
}

/// Left turns start from the inner lane and right turns from the outer one, so that no two ways from one road cross.
void ConnectLanes(StreetPlan& plan, int from_index, int to_index) {
  Lane& from = plan.lanes[from_index];
  const Lane& to = plan.lanes[to_index];
  const int from_outer = plan.roads[from.road].Profile().lanes - 1, to_outer = plan.roads[to.road].Profile().lanes - 1;
  const float bend = AngleDifference(YawOf(from.path.End().direction), YawOf(to.path.Start().direction));
  using enum Turn::Kind;
  const Turn::Kind kind = std::abs(bend) < kStraightOn ? kStraight : bend < 0 ? kLeft : kRight;
  // Lanes change only at the ends of the ring's bridges; without that its inner lane would be a world of its own.
  const bool may_weave = plan.roads[from.road].is_bridge && plan.roads[from.road].road_class == RoadClass::kHighway;
  // Straight on, each lane keeps its index as far as the other road has it. From two lanes to one,
  // both merge into lane 0; from one to two, lane 0 leads to both.
  const bool fits = kind == kLeft    ? from.index == 0 && to.index == 0
                    : kind == kRight ? from.index == from_outer && to.index == to_outer
                                     : may_weave || std::min(from.index, to_outer) == std::min(to.index, from_outer);
  if (!fits) return;
  from.turns.push_back(static_cast<int>(plan.turns.size()));
  plan.turns.push_back({kind, from_index, to_index, Polyline::Joining(from.path.End(), to.path.Start(), 8)});
}

// All lanes exist before any are joined, because `ConnectLanes` holds references into the list.
// Lanes for the other way are offset from the reversed middle, which puts them on the far side.
// Comparing roads rules out U-turns.
void LayLanes(StreetPlan& plan) {
  for (int index = 0; index < std::ssize(plan.roads); ++index) {
    const Road& road = plan.roads[index];
    for (int lane = 0; lane < road.Profile().lanes; ++lane) {
      const float offset = road.Profile().LaneOffset(lane);
      plan.lanes.push_back({index, lane, road.from, road.to, road.middle.Offset(offset)});
      plan.lanes.push_back({index, lane, road.to, road.from, road.middle.Reversed().Offset(offset)});
    }
  }
  for (int from = 0; from < std::ssize(plan.lanes); ++from) {
    for (int to = 0; to < std::ssize(plan.lanes); ++to) {
      const Lane &a = plan.lanes[from], &b = plan.lanes[to];
      if (a.to == b.from && a.road != b.road) ConnectLanes(plan, from, to);
    }
  }
}

// The order is binding: outlines and blocks need the mouths that `OpenJunctions` moves, and the
// shore and the lanes need `is_bridge`, which `TraceBlocks` sets last.
StreetPlan PlanIsland() {
  StreetPlan plan;
  BuildGraph(plan, DrawStreets());
  OpenJunctions(plan);
  for (Junction& junction : plan.junctions) OutlineJunction(plan, junction);
  TraceBlocks(plan);
  TraceShore(plan);
  LayLanes(plan);
  return plan;
}

}  // namespace

std::optional<Polyline> Road::Median() const {
  constexpr float kFromMouth = 5;
  // A road of 20 m keeps a median of 10 m; anything shorter gets none.
  if (road_class != RoadClass::kBoulevard || is_bridge || middle.Length() < 4 * kFromMouth) return {};
  return middle.Slice(kFromMouth, middle.Length() - kFromMouth);
}

Polyline Block::Walk() const {
  constexpr float kFromKerb = (kVergeWidth + kPavementWidth) / 2;
  constexpr float kFromPlot = kPavementWidth - kFromKerb;
  std::vector<Vec2> points;
  for (size_t i = 0; i < pavement.size(); ++i) {
    const auto& [kerb, back, road] = pavement[i];
    const Vec2 before = kerb - pavement[(i + pavement.size() - 1) % pavement.size()].kerb;
    const Vec2 after = pavement[(i + 1) % pavement.size()].kerb - kerb;
    const Vec2 inwards = RightOf((before.Normalized() + after.Normalized()).Normalized());
    // On a straight both terms are equal. At a rounded corner the kerb can come closer to the
    // plot's square tip, and the second term then keeps the walk at its distance from the plot.
    points.push_back(kerb + inwards * Min(kFromKerb, Dot(back - kerb, inwards) - kFromPlot));
  }
  points.push_back(points.front());
  return Polyline(std::move(points));
}

const StreetPlan& StreetPlan::Island() {
  // Built on the first call and shared from then on, so references to its parts stay valid while
  // the program runs.
  static const StreetPlan island = PlanIsland();
  return island;
}

Station StreetPlan::Crossing(const Arm& arm) const {
  constexpr float kFromMouth = 1.5f;
  return Outwards(*this, arm).At(kFromMouth);
}

std::vector<Station> StreetPlan::ParkingPlaces(const Road& road) const {
  constexpr float kFromMouth = 16, kBayLength = 7, kFromKerb = 1.15f;
  std::vector<Station> places;
  if (road.road_class != RoadClass::kStreet || road.is_bridge) return places;
  // The reversed line serves the other side, so cars on both sides face the way their traffic
  // runs. A road of 50 m gets places at 16, 23 and 30 m on each side; one of 32 m or less gets
  // none.
  for (const Polyline& middle : {road.middle, road.middle.Reversed()}) {
    for (float along = kFromMouth; along < middle.Length() - kFromMouth; along += kBayLength) {
      const Station station = middle.At(along);
      places.push_back({station.Beside(road.Profile().half_width - kFromKerb), station.direction});
    }
  }
  return places;
}

}  // namespace kestro::bake
