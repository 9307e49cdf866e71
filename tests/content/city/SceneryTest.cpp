// What stands about the island.
#include "content/bake/city/ObjectTypes.h"
#include "content/bake/city/Places.h"
#include "content/bake/city/scenery/Scenery.h"
#include "content/bake/toolkit/MeshBuilder.h"
#include "support/SceneTest.h"

namespace kestro::bake {
namespace {

/// Where each lamp's bulb hangs.
std::vector<Vec3> Bulbs() {
  std::vector<Vec3> bulbs;
  for (const auto& [type, position, euler, scale] : Scenery::Island().placements) {
    if (type->kind == ObjectType::Kind::kLamp)
      bulbs.push_back(position + Quat::FromEuler(euler) * Scale(type->light, scale));
  }
  return bulbs;
}

TEST(Scenery, EveryStepAlongTheContainerQuaysEdgeLiesInALampsPool) {
  const float edge = places::kQuay.position.x + 30;
  const std::vector<Vec3> bulbs = Bulbs();
  for (float z = -320; z <= 320; z += 4) {
    const Vec2 spot{edge, z};
    const Vec3& nearest =
        std::ranges::min(bulbs, {}, [&](const Vec3& bulb) { return DistanceBetween(bulb.XZ(), spot); });
    // A lamp lights the ground beneath it out to a little more than its own height away.
    EXPECT_LT(DistanceBetween(nearest.XZ(), spot), nearest.y + 3) << "z = " << z;
  }
}

TEST(Scenery, NoTreesLeavesGiveBackMoreLightThanFallsOnThem) {
  for (const ObjectType& type : ObjectTypes()) {
    if (type.kind != ObjectType::Kind::kTree) continue;
    for (const Vertex& vertex : type.build().vertices) {
      ASSERT_LE(std::max({vertex.color.r, vertex.color.g, vertex.color.b}), 1) << type.name;
    }
  }
}

}  // namespace
}  // namespace kestro::bake
