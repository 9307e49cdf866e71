#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

/// A floor, and across its middle a wall that reaches 2 m to either side.
class NavigationRebake : public SceneTest {
 protected:
  static constexpr int kLayer = 4;

  static SceneObject& Block(Vec3 center, Vec3 size, int layer = kLayer) {
    SceneObject& block = SceneObject::Create("Block");
    block.SetLayer(layer);
    block.SetPosition(center);
    block.Add<BoxCollider>(size);
    return block;
  }
  void Bake() { area.Bake({16, 6, 16}, 1u << kLayer); }
  /// How far the way from one side of the wall to the other leaves the straight line.
  static float Detour() {
    const std::vector<Vec3> way = navigation::FindPath({0, 0, -4}, {0, 0, 4}, 1);
    if (way.empty() || DistanceBetween(way.back(), Vec3{0, 0, 4}) > 0.3f) return kInfinity;
    float widest = 0;
    for (const Vec3 corner : way) widest = Max(widest, std::abs(corner.x));
    return widest;
  }

  SceneObject& floor = Block({0, -0.5f, 0}, {40, 1, 40});
  SceneObject& wall = Block({0, 1, 0}, {4, 2, 0.5f});
  WalkableArea& area = SceneObject::Create("Area").Add<WalkableArea>();
};

TEST_F(NavigationRebake, AWayLeadsRoundItsOwnLayersCollidersAsTheyStandAtTheBake) {
  Block({0, 1, 2}, {40, 2, 0.5f}, kLayer + 1);
  Bake();
  EXPECT_NEAR(Detour(), 2.3f, 0.2f) << "The wall and the walker's radius, to within a cell";

  wall.SetPosition({5, 1, 0});
  Bake();
  EXPECT_NEAR(Detour(), 0, 0.1f);
}

TEST_F(NavigationRebake, NothingIsFoundOutsideTheBoxOrWhileTheAreaIsOff) {
  Bake();
  EXPECT_TRUE(Near(navigation::NearestPoint({3, 1, 3}, 2).value(), {3, 0, 3}, 0.25f));
  EXPECT_FALSE(navigation::NearestPoint({15, 0, 0}, 2));
  area.SetEnabled(false);
  EXPECT_EQ(Detour(), kInfinity);
}

}  // namespace
}  // namespace kestro
