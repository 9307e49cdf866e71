/*
 * Checks the street plan as plain geometry, without a scene: whether the home car has a clear run,
 * turns join their lanes, corners and slopes can be driven, and traffic can go on for ever.
 * Further tests hold the coast against the land's frame, tessellated outlines against their true
 * area, and the far ground against the plots.
 */
#include <algorithm>
#include <set>

#include "content/bake/city/Places.h"
#include "content/bake/city/ground/Ground.h"
#include "content/bake/city/plan/StreetPlan.h"
#include "content/bake/city/plan/Terrain.h"
#include "support/SceneTest.h"

namespace kestro::bake {
namespace {

const StreetPlan& Plan() { return StreetPlan::Island(); }

// At each inner point the radius is the mean length of the two segments that meet there over the
// angle between them in radians: two of 1 m with a turn of 0.1 give 10 m. A path with fewer than
// three points has an infinite radius and so passes a check on speed.
float TightestRadius(const Polyline& path) {
  float radius = kInfinity;
  const std::vector<Vec2>& points = path.Points();
  for (size_t i = 2; i < points.size(); ++i) {
    const Vec2 before = points[i - 1] - points[i - 2], after = points[i] - points[i - 1];
    radius = Min(radius, (before.Length() + after.Length()) / 2 / (AngleBetween(before, after) * kDegToRad));
  }
  return radius;
}

// A newcomer gets into the home car and holds W: it points along its street, and straight on it keeps between the
// traffic lane and the kerb all the way that nothing is parked ahead of it, past the mouth of one side street only.
TEST(StreetPlan, TheHomeCarPointsAlongItsStreetBesideTheLane) {
  constexpr float kCarHalfWidth = 1.05f, kWheelsIn = 0.2f;  // m
  const places::Place& car = places::kHomeCar;
  const Vec2 ahead = (car.Rotation() * Vec3::kForward).XZ();
  // Its street is cut into roads at the crossings: those that run along its heading, close by.
  std::vector<const Road*> street;
  for (const Road& road : Plan().roads) {
    // The absolute value lets in roads drawn against the car's heading; 0.99 allows about 8
    // degrees of deviation.
    const auto along = [&](const Station& station) { return std::abs(Dot(station.direction, ahead)) > 0.99f; };
    const float aside = std::abs(Cross(ahead, road.middle.Start().point - car.position.XZ()));
    if (along(road.middle.Start()) && along(road.middle.End()) && aside < 8) street.push_back(&road);
  }
  ASSERT_FALSE(street.empty());
  const RoadProfile profile = street.front()->Profile();
  const float lane_edge = profile.LaneOffset(0) + profile.lane_width / 2;
  std::set<const Road*> crossed;
  for (float along = 0; along <= places::kHomeCarRunOut; along += 2) {
    const Vec2 point = car.position.XZ() + ahead * along;
    SCOPED_TRACE(along);
    // Across a crossing, which no road of the street covers, from the line of the street's nearest road.
    const Road& beside =
        **std::ranges::min_element(street, {}, [&](const Road* road) { return road->middle.DistanceTo(point); });
    const Vec2 start = beside.middle.Start().point, line = (beside.middle.End().point - start).Normalized();
    // Past the end of the road DistanceTo also grows along the street, while the cross product
    // still measures from its prolonged line. For a point 10 m beyond the end and 4 m aside they
    // give 10.8 and 4, and the smaller one counts.
    const float from_middle = Min(beside.middle.DistanceTo(point), std::abs(Cross(line, point - start)));
    EXPECT_GE(from_middle - kCarHalfWidth, lane_edge) << "in the lane";
    EXPECT_LE(from_middle + kCarHalfWidth - kWheelsIn, profile.half_width) << "over the kerb";
    for (const Road& road : Plan().roads) {
      if (std::ranges::find(street, &road) == street.end() && road.middle.DistanceTo(point) < profile.half_width + 2)
        crossed.insert(&road);
    }
  }
  EXPECT_LE(crossed.size(), 1u) << "more crossings than the side street's";
}

TEST(StreetPlan, TurnsJoinTheirLanesWithoutAKink) {
  for (const Turn& turn : Plan().turns) {
    const std::vector<Vec2>& points = turn.path.Points();
    const Station in = Plan().lanes[turn.from_lane].path.End(), out = Plan().lanes[turn.to_lane].path.Start();
    SCOPED_TRACE(testing::PrintToString(in.point));
    // A turn must share its end points with the lanes exactly; only the directions have 12 degrees
    // of play.
    EXPECT_EQ(points.front(), in.point);
    EXPECT_EQ(points.back(), out.point);
    EXPECT_LT(AngleBetween(in.direction, points[1] - points[0]), 12);
    EXPECT_LT(AngleBetween(out.direction, points.back() - points[points.size() - 2]), 12);
  }
}

TEST(StreetPlan, EveryCornerCanBeTakenAtThirtyAndNoSlopeIsTooSteep) {
  // 30 km/h is 8.33 m/s, so with a grip of 7.36 metres per second squared a corner must have a
  // radius above 9.44 m.
  constexpr float kSpeed = 30 / 3.6f, kGrip = 0.75f * 9.81f;
  const auto check = [&](const Polyline& path) {
    SCOPED_TRACE(testing::PrintToString(path.Start().point));
    EXPECT_LT(Square(kSpeed) / TightestRadius(path), kGrip);
    for (const Station& station : path.Stations(10))
      EXPECT_LT(AngleBetween(terrain::Normal(station.point), Vec3::kUp), 10);
  };
  for (const Turn& turn : Plan().turns) check(turn.path);
  for (const Lane& lane : Plan().lanes) check(lane.path);
}

TEST(StreetPlan, TrafficKeepsRightNeverEndsAndReachesEveryLane) {
  std::vector<int> open{0};
  // Lane 0 starts out unreached, so it too passes only if some turn leads back to it.
  std::vector<bool> lane_reached(Plan().lanes.size());
  while (!open.empty()) {
    const Lane& lane = Plan().lanes[open.back()];
    open.pop_back();

    for (const int turn : lane.turns) {
      const int next = Plan().turns[turn].to_lane;
      if (!lane_reached[next]) open.push_back(next);
      // Marking a lane as it is pushed keeps it from being pushed again, so the loop ends although
      // the lanes form circles.
      lane_reached[next] = true;
    }
  }
  EXPECT_EQ(std::ranges::count(lane_reached, false), 0);
  for (const Lane& lane : Plan().lanes) {
    EXPECT_FALSE(lane.turns.empty());
    const Polyline& middle = Plan().roads[lane.road].middle;
    // A step to Beside's positive side must lead away from the road's middle; for a lane on the
    // wrong side of it the step would come nearer.
    EXPECT_GT(middle.DistanceTo(lane.path.Start().Beside(1)), middle.DistanceTo(lane.path.Start().point));
  }
}

float CoveredArea(std::span<const Triangle2> triangles) {
  float area = 0;
  for (const Triangle2& triangle : triangles) area += Area(triangle);
  return area;
}

// The map zoomed right out frames this, so the whole coast and the shallows along it must lie in it, and little more.
TEST(StreetPlan, TheLandThatTheMapKeepsInSightHoldsTheWholeCoast) {
  constexpr float kShallows = 20, kSeaAround = 40;
  const Rect land = places::kLand;
  Vec2 low = Vec2::kOne * kFloatMax, high = -low;
  for (const ShorePoint& point : Plan().shore) {
    const Vec2 edge = point.Waterline();
    low = {Min(low.x, edge.x), Min(low.y, edge.y)};
    high = {Max(high.x, edge.x), Max(high.y, edge.y)};
  }
  // All four margins must lie between 20 and 40 m: a shore reaching x = -980 with land starting at
  // -1010 leaves 30.
  for (const Vec2 gap : {low - land.Low(), land.High() - high}) {
    EXPECT_GT(Min(gap.x, gap.y), kShallows) << testing::PrintToString(gap);
    EXPECT_LT(Max(gap.x, gap.y), kSeaAround) << testing::PrintToString(gap);
  }
}

TEST(Outline, TessellatesWholeWhateverCornersLieOnItsStraightRuns) {
  // Clockwise from above: points along the sides, repeated corners, and a side that bows out by a hair.
  const Polygon outlines[] = {
      {{0, 0}, {0, 5}, {0, 10}, {5, 10}, {10, 10}, {10, 5}, {10, 0}, {5, 0}},
      {{0, 0}, {0, 0}, {0, 5}, {0, 10}, {0, 10}, {10, 5}},
      {{0, -20}, {0, -20}, {-0.001f, -10}, {0, 0}, {-0.001f, 10}, {0, 20}, {0, 20}, {50, 0}},
  };
  for (const Polygon& outline : outlines) {
    SCOPED_TRACE(testing::PrintToString(outline));
    // The two hair-wide bows of the last outline have 0.01 of area each, so leaving them out would
    // already exceed the tolerance of 0.001.
    EXPECT_NEAR(CoveredArea(Tessellate(outline)), Area(outline), 1e-3f);
  }
}

TEST(StreetPlan, TheIslandFromAfarHasGroundOverEveryPlot) {
  const ModelFile far = BuildFarGround(Plan());
  const auto node = std::ranges::find(far.nodes, "FarGround", &ModelFile::Node::name);
  ASSERT_NE(node, far.nodes.end());
  const MeshBuilder& mesh = node->mesh;
  const auto covered = [&](Vec2 spot) {
    return std::ranges::any_of(mesh.triangles, [&](const Triangle& face) {
      Triangle2 flat;
      for (int i = 0; i < 3; ++i) flat[i] = mesh.vertices[face.corners[i]].position.XZ();
      // Vertical faces have no area seen from above and cannot cover a spot.
      return Area(flat) > 0 && Contains(flat, spot);
    });
  };
  int holes = 0;
  for (const Block& block : Plan().blocks) {
    if (block.district == District::kCoast || block.district == District::kWater) continue;
    const Rect bounds = BoundsOf(block.plot);
    for (float x = bounds.x + 1.3f; x < bounds.High().x; x += 30) {
      for (float z = bounds.y + 1.7f; z < bounds.High().y; z += 30) {
        if (Contains(block.plot, {x, z}) && !covered({x, z})) {
          ADD_FAILURE() << "nothing under " << testing::PrintToString(Vec2{x, z});
          // The sixth hole ends the test, so a missing stretch does not flood the log.
          if (++holes > 5) return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kestro::bake
