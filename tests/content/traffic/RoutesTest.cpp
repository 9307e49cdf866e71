/*
 * Bakes the island's car and pedestrian routes from its street plan and checks that they can be
 * followed without end. Routes are points joined by links; BuildBlocks turns them into blocks,
 * whose quads are then tested against the terrain, the scenery and the parked home car. One test
 * looks at the links alone, before any blocks are built.
 */
#include <gtest/gtest.h>

#include "content/bake/city/Places.h"
#include "content/bake/city/plan/StreetPlan.h"
#include "content/bake/city/plan/Terrain.h"
#include "content/bake/city/scenery/Scenery.h"
#include "content/bake/traffic/Routes.h"
#include "game/ai/routes/AI_TrassaBlocks.h"
#include "support/SceneTest.h"

namespace kestro::bake {
namespace {

void ExpectSound(const WayPointsBinary::Contents& routes, RouteType type) {
  size_t links = 0;
  for (const WayPointsBinary::Item& point : routes.items) links += point.connect_to.size();
  const auto graph = WayPointsBinary::BuildBlocks(routes, type);
  // A link that no start leads to gets no block, which makes the two counts differ.
  EXPECT_EQ(graph->blocks.size(), links) << "Every link is reached from a start";
  EXPECT_LT(links, 8000u) << "Each search scans them all";

  for (const auto& block : graph->blocks) {
    const Vec3 middle = (block->pos_in3 + block->pos_out3) / 2;
    SCOPED_TRACE(testing::PrintToString(middle));
    ASSERT_TRUE(block->NextForTraffic(block->dir)) << "A dead end";
    ASSERT_TRUE(block->offset->quad.Intersection(middle.XZ())) << "Inside out";
    ASSERT_NEAR(middle.y, terrain::Height(middle.XZ()), 0.9f);
    for (const Placement& thing : Scenery::Island().placements) {
      // The distance along x is a cheap test that spares most things the quad test.
      if (thing.type->solid == ObjectType::Solid::kNone || std::abs(thing.position.x - middle.x) > 20) continue;
      const bool in_the_way = block->offset->quad.Intersection(thing.position.XZ());
      // Things more than 1 below the middle of the block do not count, since the route passes over
      // them.
      ASSERT_FALSE(in_the_way && thing.position.y > middle.y - 1) << thing.type->name << " is in the way";
    }
  }
}

TEST(IslandRoutes, CarsCanDriveThemAllForEver) { ExpectSound(CarRoutes(StreetPlan::Island()), RouteType::Traffic); }

TEST(IslandRoutes, NobodyMergesWithACarTurningIntoAWideRoad) {
  const StreetPlan& plan = StreetPlan::Island();
  const WayPointsBinary::Contents routes = CarRoutes(plan);
  std::vector<int> incoming(routes.items.size());
  for (const WayPointsBinary::Item& point : routes.items) {
    for (const int next : point.connect_to) ++incoming[next];
  }
  int joins = 0;
  for (const Turn& turn : plan.turns) {
    if (turn.kind != Turn::Kind::kRight || plan.lanes[turn.to_lane].index == 0) continue;
    // The starts are looked up by lane. One incoming link means that the turn is the sole way into
    // that lane's first point.
    const int start = routes.traffic_ids[turn.to_lane];
    EXPECT_EQ(incoming[start], 1) << "At " << testing::PrintToString(routes.items[start].pos);
    ++joins;
  }
  // Without enough such turns in the plan, the loop above would pass while checking next to
  // nothing.
  EXPECT_GT(joins, 10);
}

TEST(IslandRoutes, PeopleCanWalkThemAllForEver) {
  ExpectSound(PedestrianRoutes(StreetPlan::Island()), RouteType::Pedestrian);
}

// The home car stands at the kerb, beside the pavement: no walk runs into it.
TEST(IslandRoutes, PeopleWalkPastTheHomeCarWithoutTouchingIt) {
  constexpr float kCarWidth = 1.9f, kCarLength = 4.8f, kBody = 0.3f;  // m
  const places::Place& car = places::kHomeCar;
  // Growing the car by the size of a body lets single points be tested against the walks, instead
  // of whole walkers.
  const Footprint reach = Footprint{car.position.XZ(), {kCarWidth, kCarLength}, car.yaw}.Grown(kBody);
  const auto graph = WayPointsBinary::BuildBlocks(PedestrianRoutes(StreetPlan::Island()), RouteType::Pedestrian);
  // The grid must stay finer than a walk is wide, or a walk could slip between two points.
  constexpr float kStep = 0.25f;
  for (float across = -reach.size.x / 2; across <= reach.size.x / 2; across += kStep) {
    for (float along = -reach.size.y / 2; along <= reach.size.y / 2; along += kStep) {
      const Vec2 point = reach.At({across, along});
      for (const auto& block : graph->blocks) {
        ASSERT_FALSE(block->offset->quad.Intersection(point))
            << "a walk crosses the car at " << testing::PrintToString(point);
      }
    }
  }
}

}  // namespace
}  // namespace kestro::bake
