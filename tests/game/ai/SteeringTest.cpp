/*
 * Checks the steering of walkers and cars, from route graph to the point aimed at. For walkers,
 * AI_CalcWayBlocks turns blocks into path points and corridor walls, and AI_RayTrace picks a
 * target between walls. For cars, CalcWayBlocks keeps a plan of blocks between calls, and its
 * queries about joins and cars ahead start from that plan, so Caclulate has to run first. The
 * Steering fixture supplies a controller without an actor, while the ray and lane tests need no
 * scene.
 */
#include "Routes.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Car_Traffic.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/ai/steering/AI_CalcWayBlocks.h"
#include "game/ai/steering/AI_Human_CalcMoveTo.h"
#include "game/ai/steering/AI_RayTrace.h"
#include "game/ai/steering/CalcWayBlocks.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

constexpr Vec2 kNorth{0, 1};

/// A controller that drives nothing.
class Steering : public SceneTest {
 protected:
  // The path belongs to the walker's behaviour on the hub, so the reference is usable only while
  // that behaviour stays in place.
  AI_CalcWayBlocks& PathOn(std::shared_ptr<AI_TrassaBlocks> routes) {
    AI_Human_Traffic& mind = hub.InitAiHumanTraffic();
    mind.blocks = std::move(routes);
    return *mind.calc_move_to->wayBlocks;
  }

  AI& hub = *SceneObject::Create("Controller").Add<InputControl>().ai;
};

TEST_F(Steering, APathRunsStraightWhileItCanAndThenAlongTheMiddle) {
  AI_CalcWayBlocks& path = PathOn(
      Graph({Point(0, 0, {1}), Point(0, 8, {2, 3}), Point(-9, 9), Point(4, 14, {4}), Point(4, 30, {5}), Point(4, 50)}));
  path.Caclulate({0.5f, 1}, kNorth, false);
  // The start is 0.5 right of the middle and can keep that line to the end of the first block.
  // After the bend the path uses the middle points (4, 14) and (4, 30).
  EXPECT_EQ(path.points, (std::vector<Vec2>{{0.5f, 1}, {0.5f, 8}, {4, 14}, {4, 30}}));
  // Three blocks with two walls each.
  EXPECT_EQ(path.lines_offset.size(), 6u);
  Vec2 ahead;
  EXPECT_TRUE(path.GetPointOnWayByOffset(2, ahead));
  EXPECT_EQ(ahead, (Vec2{0.5f, 3}));
  // The path is about 30 m long: 7 to the first bend, 6.9 to (4, 14) and 16 more. An offset of 40
  // therefore has no point.
  EXPECT_FALSE(path.GetPointOnWayByOffset(40, ahead));

  // At x = 5.5 the walker is 1.5 from the middle line x = 4, outside a corridor that reaches 1 to
  // either side.
  path.Caclulate({5.5f, 20}, -kNorth, false);
  EXPECT_EQ(path.points.back(), Vec2::kZero) << "Against the route";
  EXPECT_EQ(path.lines_offset.front().a, (Vec2{1, 0})) << "Outside the corridor the walls stay";
}

TEST_F(Steering, APathEndsOnACycleWithoutLength) {
  AI_CalcWayBlocks& path = PathOn(Graph({Point(0, 0, {1}), Point(0, 0, {0})}));
  path.Caclulate({}, kNorth, true);
  // Distance does not grow on this cycle, so a limit on length alone would not end the walk.
  EXPECT_LE(path.points.size(), 5u);
}

TEST_F(Steering, BehavioursReplaceEachOtherAndCopeWithoutActorOrRoutes) {
  // The count taken before any behaviour exists is compared at the end, so a component left behind
  // would show.
  const size_t bare = hub.Object().Components().size();
  const Ref<AI_Car_Traffic> driver = hub.InitAiCarTraffic();
  // Asking again for the behaviour that is already active returns the same object instead of a new
  // one.
  EXPECT_EQ(driver, &hub.InitAiCarTraffic());
  RunFrames(12);
  hub.InitAiHumanTraffic().InitFire2Plyaer();
  RunFrames(12);
  // Switching to the walker destroyed the driver, and the reference notices it.
  EXPECT_FALSE(driver);
  EXPECT_FALSE(hub.InitAiHumanTraffic().isJustStay());
  hub.CurrentChanged(nullptr);
  RunFrames(3);
  EXPECT_TRUE(hub.isEmpty());
  EXPECT_EQ(hub.Object().Components().size(), bare);
}

TEST(RayFan, AimsThroughTheGapOrStraightOn) {
  // Rays reach 60 m. Without walls, 4° to the right gives (60 sin 4°, 60 cos 4°) = (4.19, 59.85).
  // The open wall ends at (-10, 5), about 63° to the left, and the chosen ray passes it at about
  // 70°. In the dead end the slanted wall crosses the middle at 30 m, yet the target lies at 36.35
  // m, so its distance is not that of the straight ray.
  const struct {
    const char* what;
    std::vector<LineVector2> walls;
    Vec2 target;
  } cases[] = {
      {"No walls: the first ray, 4° to the right", {}, {4.19f, 59.85f}},
      {"A corridor: straight on", {{{-1, -1}, {-1, 30}}, {{1, -1}, {1, 30}}}, {0, 60}},
      {"A wall that is open far to the left", {{{-10, 5}, {99, 5}}}, {-56.5f, 20.19f}},
      {"A dead end, aslant: straight on", {{{-3, -1}, {-3, 40}}, {{3, -1}, {3, 40}}, {{-4, 40}, {4, 20}}}, {0, 36.35f}},
  };
  for (const auto& [what, walls, target] : cases) {
    AI_RayTrace fan;
    fan.DoRay(walls, {}, kNorth);
    EXPECT_TRUE(Near(FromXZ(fan.GetBestPoint({}, kNorth)), FromXZ(target), 0.05f)) << what;
  }
}

TEST(Lane, TheTargetLiesSoFarAheadAndStaysWhilePlannedTooShortUntilTheCarHasReachedIt) {
  const auto road = Graph({Point(0, 0, {1}), Point(0, 20, {2}), Point(20, 20)});
  constexpr Vec2 kEast{1, 0};
  const struct {
    const char* what;
    Vec2 position, heading;
    float ahead;
    Vec2 target;
  } steps[] = {
      {"Along the lane", {1, 5}, kNorth, 10, {0, 15}},
      {"Round the corner", {1, 15}, kNorth, 10, {5, 20}},
      {"Beyond the plan: the last target, still ahead", {1, 17}, kNorth, 30, {5, 20}},
      {"Beyond the plan, with the last target passed: the plan's end", {6, 20}, kEast, 30, {20, 20}},
      {"At the lane's end, the target stays there", {18, 20}, kEast, 10, {20, 20}},
  };
  // One lane object goes through all steps in order, because the third and fourth depend on the
  // target kept from the step before. From (1, 15) it is 5 m to the corner and 5 m beyond, giving
  // (5, 20). From (1, 17) only 23 m of lane remain, less than the 30 asked for, so that target
  // stays until the car has passed it.
  CalcWayBlocks lane;
  for (const auto& [what, position, heading, ahead, target] : steps) {
    EXPECT_EQ(lane.Caclulate(road.get(), position, heading, ahead), target) << what;
  }
}

TEST(Lane, OffTheBlockItWasOnItMovesOnAlongItsPlanThoughAnotherLaneLiesNearer) {
  // At 20 m north of the origin the lane forks: straight on, or bearing a little to the right.
  const auto road = Graph({Point(0, 0, {1}), Point(0, 20, {2, 3}), Point(0, 40), Point(2.5f, 40)});
  CalcWayBlocks lane;
  lane.Caclulate(road.get(), {0, 5}, kNorth, 4);
  ASSERT_EQ(lane.blocks.size(), 2u);
  const AI_TrassaBlock& planned = *lane.blocks[1];
  // Either fork may have been chosen, so the other one is looked up instead of being assumed.
  const AI_TrassaBlock& other = *lane.blocks[0]->out_blocks[lane.blocks[0]->out_blocks[0] == &planned ? 1 : 0];
  // 6 m beyond the fork, a little nearer the other way than the one that it chose.
  const auto at = [](const AI_TrassaBlock& block) { return block.pos_in + block.dir * 6; };
  // At 6 m the forks are about 0.74 m apart. Six tenths of the way across is 0.45 m from the
  // planned one and 0.30 m from the other, so a plain search for the nearest block would switch
  // lanes.
  const Vec2 between = at(planned) + (at(other) - at(planned)) * 0.6f;
  lane.Caclulate(road.get(), between, kNorth, 4);
  EXPECT_EQ(lane.curBlock, &planned);
  // The block that was left behind has been dropped from the front of the plan.
  EXPECT_EQ(lane.blocks.front(), &planned);
}

TEST(Lane, FindsWhereAnotherLaneRunsIntoItAndHowFarOffThatIs) {
  // A side lane from the south-east runs into the northbound one 20 m north of the origin.
  const auto roads = WayPointsBinary::BuildBlocks(
      {{Point(0, 0, {1}), Point(0, 20, {2}), Point(0, 40), Point(12, 8, {1})}, {0, 3}}, RouteType::Traffic);
  const Vec2 north_west = Vec2{-1, 1}.Normalized();
  CalcWayBlocks on_main, on_side;
  on_main.Caclulate(roads.get(), {0, 5}, kNorth, 4);
  on_side.Caclulate(roads.get(), {9, 11}, north_west, 4);
  const AI_TrassaBlock &main_in = *on_main.blocks.at(0), &side_in = *on_side.blocks.at(0);

  const std::optional<CalcWayBlocks::Join> join = on_main.NextJoin({0, 5}, 50);
  ASSERT_TRUE(join);
  EXPECT_EQ(join->into, &main_in);
  EXPECT_EQ(join->next, on_main.blocks.at(1));
  // The join is at 20 m north and the car at 5 m, which leaves 15. That is why a reach of 10 finds
  // nothing.
  EXPECT_NEAR(join->ahead, 15, 0.01f);
  EXPECT_FALSE(on_main.NextJoin({0, 5}, 10)) << "too far off";
  EXPECT_FALSE(on_main.NextJoin({0, 22}, 50)) << "passed";
  EXPECT_EQ(on_side.NextJoin({9, 11}, 50)->into, &side_in);

  EXPECT_NEAR(on_side.DistanceToEndOf({9, 11}, side_in).value(), 9 * std::sqrt(2.f), 0.01f);
  // Past the end of a block the distance turns negative: 20 - 22 = -2. A block that is not on the
  // car's way gives no value at all.
  EXPECT_NEAR(on_main.DistanceToEndOf({0, 22}, main_in).value(), -2, 0.01f);
  EXPECT_FALSE(on_main.DistanceToEndOf({0, 5}, side_in)) << "not its way";
}

TEST(Lane, FollowsATurnOfShortBlocksPastItsPlanToTheJoinAndToTheCarsOnIt) {
  // A turn of short blocks from the east runs into the northbound lane 40 m north of the origin.
  const std::vector<Vec2> turn{{20, 22}, {16, 24}, {12, 27}, {8, 31}, {4, 35}, {0, 40}};
  const auto roads =
      WayPointsBinary::BuildBlocks({{Point(0, 0, {1}), Point(0, 40, {2}), Point(0, 80), Point(20, 22, {4}),
                                     Point(16, 24, {5}), Point(12, 27, {6}), Point(8, 31, {7}), Point(4, 35, {1})},
                                    {0, 3}},
                                   RouteType::Traffic);
  // The five pieces add up to about 27.2 m.
  float to_join = 0;
  for (size_t i = 1; i < turn.size(); ++i) to_join += DistanceBetween(turn[i - 1], turn[i]);
  CalcWayBlocks on_turn;
  on_turn.Caclulate(roads.get(), turn[0], (turn[1] - turn[0]).Normalized(), 4);
  // If the plan covered all five blocks, the test would not show that the search goes on beyond
  // it.
  ASSERT_LT(on_turn.blocks.size(), turn.size() - 1) << "the plan already reaches the join";

  const std::optional<CalcWayBlocks::Join> join = on_turn.NextJoin(turn[0], 50);
  ASSERT_TRUE(join);
  EXPECT_EQ(join->into->pos_out, turn.back());
  EXPECT_NEAR(join->ahead, to_join, 0.05f);
  EXPECT_FALSE(on_turn.NextJoin(turn[0], to_join - 1)) << "too far off";

  // The car beside the turn is about 4.2 m off the lane, more than the 1.5 allowed. The one at (0,
  // 75) is 35 m past the join, while the search ends 20 m past it.
  const struct {
    const char* what;
    Vec2 point;
    std::optional<float> ahead;
  } cars[] = {
      {"In the turn's last block", (turn[4] + turn[5]) / 2, to_join - DistanceBetween(turn[4], turn[5]) / 2},
      {"On the lane beyond the join", {0.5f, 50}, to_join + 10},
      {"Beside the turn", (turn[4] + turn[5]) / 2 + Vec2{3, 3}, std::nullopt},
      {"Behind it", {24, 20}, std::nullopt},
      {"Beyond its reach", {0, 75}, std::nullopt},
  };
  for (const auto& [what, point, ahead] : cars) {
    const std::optional<float> found = on_turn.AheadOnTheWay(turn[0], point, 1.5f, to_join + 20);
    EXPECT_EQ(found.has_value(), ahead.has_value()) << what;
    if (found && ahead) {
      EXPECT_NEAR(*found, *ahead, 0.05f) << what;
    }
  }
}

}  // namespace
}  // namespace kestro
