/*
 * Checks route data from its file to the graph that traffic and racers use. Way points are either
 * read from a binary file or gathered from scene objects, then turned into blocks, one for each
 * valid link between two points. The RouteGraph tests build their graphs directly in memory, while
 * WayPointFile goes through a spawner and Track through live WayPoint objects. Those two need the
 * scene fixture, since activating, enabling and destroying components is part of what they
 * exercise.
 */
#include <set>

#include "Routes.h"
#include "game/ai/TrafficSpawner.h"
#include "game/ai/routes/AI_Trassa.h"
#include "game/ai/routes/WayPoint.h"
#include "game/ai/routes/WayPointsStore.h"
#include "support/DataFolderOverride.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

class WayPointFile : public SceneTest {
 protected:
  /// What a spawner receives from such a file.
  std::shared_ptr<const AI_TrassaBlocks> Load(const Bytes& file) {
    files::Write(data_.Path() / "Routes.bytes", file);
    SceneObject& object = SceneObject::Create("Traffic");
    // The object stays inactive until both components exist and the file name is set, so
    // activation is what triggers the load.
    object.SetActive(false);
    const TrafficSpawner& spawner = object.Add<TrafficSpawner>();
    object.Add<WayPointsBinary>().bin = "Routes.bytes";
    object.SetActive(true);
    // The shared pointer is copied out first, so the blocks outlive the object that is destroyed
    // next.
    const auto blocks = spawner.blocks;
    object.DestroyNow();
    return blocks;
  }

 private:
  DataFolderOverride data_;
};

TEST_F(WayPointFile, IsLaidOutAsCountedLittleEndianRecords) {
  // Each record holds a position, a direction, a half width and a successor count, followed by
  // that many indices. The first record therefore takes nine words and the second, which has no
  // successor, eight.
  const std::array<uint32_t, 21> words = {1, 2,                                                  // Version, count.
                                          0, 0, 0,          0x3f800000, 0, 0, 0x40000000, 1, 1,  // (0, 0, 0) -> 1
                                          0, 0, 0x41200000, 0x3f800000, 0, 0, 0x40000000, 0,     // (0, 0, 10)
                                          1, 0};                                                 // The start.
  Bytes file(sizeof words);
  std::memcpy(file.data(), words.data(), sizeof words);
  EXPECT_EQ((Contents{{Point(0, 0, {1}), Point(0, 10)}, {0}}).Save(), file);

  const auto graph = Load(file);
  ASSERT_EQ(graph->blocks.size(), 1u);
  // The block's edge lies the full half width of 2 from the middle, while the offset corridor is
  // narrowed to 1 on either side.
  EXPECT_EQ(graph->blocks[0]->out_left, (Vec2{-2, 10}));
  EXPECT_EQ(graph->blocks[0]->offset->out_right, (Vec2{1, 10}));
}

TEST_F(WayPointFile, ACorruptOneLogsOneErrorAndGivesNoRoutes) {
  const Bytes sound = Contents{{Point(0, 0, {1}), Point(0, 10, {0})}, {0}}.Save();
  // The value is copied with the size of its own type, so an int or a float replaces exactly one
  // 4-byte field.
  const auto with = [&](size_t offset, auto value) {
    Bytes file = sound;
    std::memcpy(&file[offset], &value, sizeof value);
    return file;
  };
  ExpectError("Loading WayPoints binary, version != 1, ver: 2");
  EXPECT_FALSE(Load(with(0, 2)));

  // Offset 4 is the point count, 8 the first point's x, and 36 its successor count: 8 bytes of
  // header plus seven 4-byte floats. The last file lacks its final byte.
  const Bytes corrupt[] = {
      {}, with(4, -1), with(4, 1 << 30), with(36, -1), with(8, NAN), with(8, 1e30f), {sound.begin(), sound.end() - 1}};
  ExpectError("Routes.bytes", std::size(corrupt));
  for (const Bytes& file : corrupt) EXPECT_FALSE(Load(file));
}

// Point 2 is 30 away directly but 90 by way of point 1, so 30 wins. The start gets 30 + 30 = 60,
// the shortest way round, instead of keeping 0. The successors 99 and -1 name no point and are
// passed over.
TEST(RouteGraph, DistancesAreTheShortestAndACircuitsStartGetsTheLap) {
  std::vector points = {Point(0, 0, {1, 2}), Point(40, 30, {2, 99}), Point(0, 30, {0, -1})};
  points[0].CalcDist(0, points);
  EXPECT_FLOAT_EQ(points[1].dist, 50);
  EXPECT_FLOAT_EQ(points[2].dist, 30);
  EXPECT_FLOAT_EQ(points[0].dist, 60);
}

// The first graph has three links, all of length zero, one of them from a point to itself. The
// second is 200,000 blocks long, a depth at which one recursive call per block could exhaust the
// stack.
TEST(RouteGraph, NeitherACycleWithoutLengthNorAVeryLongChainIsTooMuch) {
  EXPECT_EQ(Graph({Point(0, 0, {0, 1}), Point(0, 0, {0})})->blocks.size(), 3u);
  EXPECT_FLOAT_EQ(StraightRoad(200'000, 0.25f)->blocks.back()->wp_out_dist, 50'000);
}

TEST(RouteGraph, ForksAndJoinsAreLinkedOnceInDepthFirstOrder) {
  const auto graph = Graph(
      {Point(0, 0, {1}), Point(0, 10, {2, 3}), Point(-5, 20, {4}), Point(5, 20, {4}), Point(0, 30, {5}), Point(0, 40)});
  std::vector<Vec2> exits;
  for (const auto& block : graph->blocks) exits.push_back(block->pos_out);
  // The walk follows the left branch to its end before it takes the right one. The last stretch,
  // from (0, 30) to (0, 40), is reached from both branches but appears once, as block 3, with two
  // entries in in_blocks.
  ASSERT_EQ(exits, (std::vector<Vec2>{{0, 10}, {-5, 20}, {0, 30}, {0, 40}, {5, 20}, {0, 30}}));
  EXPECT_EQ(graph->blocks[0]->out_blocks, (std::vector{graph->blocks[1].get(), graph->blocks[4].get()}));
  EXPECT_EQ(graph->blocks[3]->in_blocks, (std::vector{graph->blocks[2].get(), graph->blocks[5].get()}));
}

TEST(RouteGraph, TrafficTakesAnyForkThatDoesNotTurnBack) {
  const auto graph = Graph({Point(0, 0, {1}), Point(0, 10, {2, 3, 4}), Point(0, 20), Point(1, 0), Point(10, 10)});
  std::set<const AI_TrassaBlock*> taken;
  // Repeated picks give both permitted forks the chance to turn up. Block 2 leads to (1, 0),
  // almost straight back, so it must stay out of the set.
  for (int i = 0; i < 60; ++i) taken.insert(graph->blocks[0]->NextForTraffic({0, 1}));
  EXPECT_EQ(taken, (std::set<const AI_TrassaBlock*>{graph->blocks[1].get(), graph->blocks[3].get()}));
}

TEST(RouteGraph, FindsTheBlockUnderOrNearAPoint) {
  const auto graph = Graph({Point(0, 0, {1}), Point(0, 10, {2}), Point(8, 20)});
  const AI_TrassaBlock *first = graph->blocks[0].get(), *second = graph->blocks[1].get();
  // The direction decides only where blocks overlap. At (0, 10) both blocks count, and heading
  // north picks the first, heading east the second. In the first row a single block lies under the
  // point, so it is returned although the heading opposes it. With none underneath, the nearest is
  // given and is_out is set.
  const struct {
    Vec2 point, dir;
    const AI_TrassaBlock* block;
    int count;
  } cases[] = {{{1, 5}, {0, -1}, first, 1},
               {{0, 10}, {0, 1}, first, 2},
               {{0, 10}, {1, 0}, second, 2},
               {{30, 20}, {0, 1}, second, 0}};
  for (const auto& [point, dir, block, count] : cases) {
    int on_count = -1;
    bool is_out = false;
    EXPECT_EQ(graph->UnderBlock(true, point, dir, on_count, is_out), block);
    EXPECT_EQ(on_count, count);
    EXPECT_EQ(is_out, count == 0);
  }
  float distance = -1;
  EXPECT_EQ(graph->NearByPerpendicular({4, 15}, {-1, 0.1f}, distance), first) << "The nearer one runs the other way";
  // With false the distance is the straight line from the start, the root of 1.5² + 2², which is
  // 2.5. With true only the part along the lane counts, so 9 m to the side changes nothing.
  EXPECT_FLOAT_EQ(graph->GetDistByPos({1.5f, 2}, false), 2.5f);
  EXPECT_FLOAT_EQ(graph->GetDistByPos({-9, 2}, true), 2);
}

/// A square circuit of 8 blocks of 100 m, northwards first and then to the right.
class Track : public SceneTest {
 protected:
  Track() {
    for (const Vec2 corner : {Vec2{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}) {
      points.push_back(holder.AddChild("Point", FromXZ(corner * 100, 7)).Add<WayPoint>());
    }
    // The remainder links the last point back to the first, which closes the circuit. Directions
    // depend on the links, so they are updated afterwards.
    for (size_t i = 0; i < points.size(); ++i) points[i]->connect_to = {points[(i + 1) % points.size()]};
    WayPoint::UpAllDirs();
    route.start_id = route.finish_id = points[0];
  }

  // The order of these members matters: holder is created from route, and the constructor body
  // uses both.
  AI_Trassa& route = SceneObject::Create("Track").Add<AI_Trassa>();
  SceneObject& holder = route.Object().AddChild("WayPoints");
  std::vector<Ref<WayPoint>> points;
};

// A point's direction is the right-hand side of its travel. At the corner, right of north is (1,
// 0, 0) and right of east is (0, 0, -1), so the result lies halfway. With the link cut, each side
// has one neighbour left and takes its direction from that alone.
TEST_F(Track, DirectionsPointRightAndHalveTheCorners) {
  EXPECT_TRUE(Near(points[1]->dir, Vec3::kRight));
  EXPECT_TRUE(Near(points[2]->dir, Vec3{1, 0, -1}.Normalized()));
  points[2]->connect_to.clear();
  WayPoint::UpAllDirs();
  EXPECT_TRUE(Near(points[2]->dir, Vec3::kRight)) << "An end";
  EXPECT_TRUE(Near(points[3]->dir, Vec3::kBack)) << "A beginning";
}

TEST_F(Track, TheWindowRoundARacerWrapsPastTheFinish) {
  route.Init();
  EXPECT_FLOAT_EQ(route.all_dist, 800);
  route.blocks->MarkBlocksByDist(30, route);
  std::string marks;
  for (const auto& block : route.blocks->blocks) marks += block->is_mark_by_dist_to_player ? 'x' : '.';
  // The first block, the one after it and the last are marked, because on a circuit the last block
  // lies directly behind the first.
  EXPECT_EQ(marks, "xx.....x");
}

TEST_F(Track, AStorePacksItsPointsAndBringsThemBackLinked) {
  points[3]->connect_to.push_back(points[3]);
  points[3]->radius = 9;
  WayPointsStore& store = route.Object().Add<WayPointsStore>();
  // Disabling the store packs the live points into items and removes them from the scene. Enabling
  // it creates them again, so Init has to come after that.
  store.SetEnabled(false);
  EXPECT_TRUE(WayPoint::allWayPoints.empty());
  ASSERT_EQ(store.items.size(), 8u);
  EXPECT_EQ(store.items[3].connect_to, std::vector{4}) << "A link to itself is dropped";

  store.SetEnabled(true);
  route.Init();
  EXPECT_FLOAT_EQ(route.all_dist, 800);
  // The recreated objects are numbered from 1, so the point with index 3 is now called "WayPoint
  // (4)".
  EXPECT_EQ(route.Object().FindChild("WayPoints/WayPoint (4)")->Get<WayPoint>()->radius, 9);
}

}  // namespace
}  // namespace kestro
