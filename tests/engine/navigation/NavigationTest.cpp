#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

class Navigation : public SceneTest {
 protected:
  static constexpr int kLayer = 11;

  Navigation() { AddBox({0, -0.5f, 0}, {40, 1, 40}); }

  static SceneObject& AddBox(Vec3 center, Vec3 size, int layer = kLayer) {
    SceneObject& box = SceneObject::Create("Box");
    box.SetLayer(layer);
    box.SetPosition(center);
    box.Add<BoxCollider>(size);
    return box;
  }
  static WalkableArea& Bake() {
    WalkableArea& area = SceneObject::Create("Area").Add<WalkableArea>();
    area.Bake({20, 6, 20}, 1u << kLayer);
    return area;
  }
};

TEST_F(Navigation, AWayLeadsRoundAWallThatWasJustMovedThereButThroughOtherLayers) {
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

TEST_F(Navigation, AWayToSomewhereCutOffEndsAtTheObstacle) {
  AddBox({0, 0.7f, 0}, {40, 1.4f, 1});
  Bake();
  const std::vector<Vec3> path = navigation::FindPath({0, 0, -4}, {0, 0, 4}, 1);
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(Near(path.back(), {0, 0, -0.9f}, 0.4f));
}

TEST_F(Navigation, OnlyTheBoxOfAnEnabledAreaIsWalkable) {
  WalkableArea& area = Bake();
  EXPECT_TRUE(navigation::NearestPoint({11, 0, 0}, 2));
  EXPECT_FALSE(navigation::NearestPoint({11.5f, 0, 11.5f}, 2)) << "The radius is a sphere's";
  EXPECT_TRUE(navigation::FindPath({}, {15, 0, 0}, 2).empty());
  area.SetEnabled(false);
  EXPECT_FALSE(navigation::NearestPoint({}, 2));
}

}  // namespace
}  // namespace kestro
