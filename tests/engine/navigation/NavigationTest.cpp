/*
 * Bakes walkable areas out of box colliders and asks for paths and nearest points on them. The
 * fixture lays the floor and creates the area, and each test adds its obstacles before Bake,
 * because the bake captures the colliders as they stand at that moment. Queries go through free
 * functions that depend on an enabled area.
 */
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

/// A floor of 40 m, and an area that walks the middle 20 m of it.
class Navigation : public SceneTest {
 protected:
  static constexpr int kLayer = 11;

  static SceneObject& AddBox(Vec3 center, Vec3 size, int layer = kLayer) {
    SceneObject& box = SceneObject::Create("Box");
    box.SetLayer(layer);
    box.SetPosition(center);
    box.Add<BoxCollider>(size);
    return box;
  }
  void Bake() { area.Bake({20, 6, 20}, 1u << kLayer); }
  /// How far the way from z = -4 to z = 4 leaves the straight line.
  static float Detour() {
    const std::vector<Vec3> way = navigation::FindPath({0, 0, -4}, {0, 0, 4}, 1);
    // A path that is cut off ends early instead of being empty, so its last corner has to be
    // checked as well.
    if (way.empty() || DistanceBetween(way.back(), Vec3{0, 0, 4}) > 0.3f) return kInfinity;
    float widest = 0;
    for (const Vec3 corner : way) widest = Max(widest, std::abs(corner.x));
    return widest;
  }

  // The floor is 1 m thick with its middle at -0.5, which puts its top at y = 0, the height of the
  // paths.
  SceneObject& floor = AddBox({0, -0.5f, 0}, {40, 1, 40});
  WalkableArea& area = SceneObject::Create("Area").Add<WalkableArea>();
};

TEST_F(Navigation, AWayLeadsRoundAWallThatWasJustMovedThereButThroughOtherLayers) {
  // Created far away and then moved, the wall covers x from -2 to 4, and the bake has to see it
  // there with no frame in between. The second box closes x from -6 to -2 but is on layer 0, so
  // the way may cross it.
  AddBox({50, 0.7f, 0}, {6, 1.4f, 1}).SetPosition({1, 0.7f, 0});
  AddBox({-4, 0.7f, 0}, {4, 1.4f, 1}, 0);
  Bake();

  const std::vector<Vec3> path = navigation::FindPath({0, 0, -4}, {0, 0, 4}, 1);
  ASSERT_GE(path.size(), 3u);
  EXPECT_TRUE(Near(path.front(), {0, 0, -4}, 0.2f));
  EXPECT_TRUE(Near(path.back(), {0, 0, 4}, 0.2f));
  for (const Vec3 corner : std::span(path).subspan(1, path.size() - 2)) {
    EXPECT_NEAR(corner.x, -2.4f, 0.3f) << "The nearer end of the wall is at -2, and a walker is 0.6 wide";
  }
}

TEST_F(Navigation, ABakeAgainFindsTheWallWhereItNowStands) {
  SceneObject& wall = AddBox({0, 1, 0}, {4, 2, 0.5f});
  AddBox({0, 1, 2}, {40, 2, 0.5f}, kLayer + 1);
  Bake();
  EXPECT_NEAR(Detour(), 2.3f, 0.2f) << "The wall and the walker's radius, to within a cell";

  // The wall now covers x from 3 to 7 and leaves the straight line free.
  wall.SetPosition({5, 1, 0});
  Bake();
  EXPECT_NEAR(Detour(), 0, 0.1f);
}

TEST_F(Navigation, AWayToSomewhereCutOffEndsAtTheObstacle) {
  AddBox({0, 0.7f, 0}, {40, 1.4f, 1});
  Bake();
  const std::vector<Vec3> path = navigation::FindPath({0, 0, -4}, {0, 0, 4}, 1);
  ASSERT_FALSE(path.empty());
  // The obstacle's near face is at z = -0.5, and the walker's radius of 0.3 and up to a cell keep
  // the end away from it.
  EXPECT_TRUE(Near(path.back(), {0, 0, -0.9f}, 0.4f));
}

TEST_F(Navigation, OnlyTheBoxOfAnEnabledAreaIsWalkable) {
  Bake();
  EXPECT_TRUE(Near(navigation::NearestPoint({3, 1, 3}, 2).value(), {3, 0, 3}, 0.25f));
  EXPECT_TRUE(navigation::NearestPoint({11, 0, 0}, 2));
  // Both axes are 1.5 from the area's corner at (10, 10), within 2 each, but the distance is 2.12.
  EXPECT_FALSE(navigation::NearestPoint({11.5f, 0, 11.5f}, 2)) << "The radius is a sphere's";
  EXPECT_FALSE(navigation::NearestPoint({15, 0, 0}, 2));
  EXPECT_TRUE(navigation::FindPath({}, {15, 0, 0}, 2).empty());
  area.SetEnabled(false);
  EXPECT_FALSE(navigation::NearestPoint({}, 2));
  EXPECT_EQ(Detour(), kInfinity);
}

}  // namespace
}  // namespace kestro
