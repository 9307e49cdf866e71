// What stands about the island.
#include "content/bake/city/ObjectTypes.h"
#include "content/bake/city/Places.h"
#include "content/bake/city/plan/StreetPlan.h"
#include "content/bake/city/scenery/Scenery.h"
#include "content/bake/toolkit/MeshBuilder.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/render/Light.h"
#include "engine/scene/Templates.h"
#include "support/SceneTest.h"

namespace kestro::bake {
namespace {

class Lamplight : public SceneTest {
 protected:
  struct Lamp {
    Vec3 bulb;
    float reach;  ///< Of its light (m).
  };

  ~Lamplight() override { assets::Clear(); }

  static std::vector<Lamp> Lamps() {
    RegisterCity();
    std::vector<Lamp> lamps;
    for (const auto& [type, position, euler, scale] : Scenery::Island().placements) {
      if (type->kind != ObjectType::Kind::kLamp) continue;
      const float reach = templates::Require(CityObjectTemplate(type->name)).GetBelow<Light>()->range;
      lamps.push_back({position + Quat::FromEuler(euler) * Scale(type->light, scale), reach});
    }
    return lamps;
  }

  /// Whether some lamp's light reaches the ground there.
  static bool IsLit(std::span<const Lamp> lamps, Vec2 spot) {
    return std::ranges::any_of(lamps,
                               [&](const Lamp& lamp) { return DistanceBetween(lamp.bulb.XZ(), spot) < lamp.reach; });
  }
};

// A street of shops reads as a street when its neighbours differ: no two fronts side by side share a name.
TEST(ShopFronts, NoTwoSideBySideShareAName) {
  constexpr float kGap = 1.5f, kSameLine = 3;  // Metres between neighbours' ends, and off each other's front line.
  std::vector<const Placement*> shops;
  for (const Placement& placement : Scenery::Island().placements) {
    if (!placement.type->signs.empty()) shops.push_back(&placement);
  }
  ASSERT_GT(shops.size(), 100u);
  int pairs = 0;
  for (const Placement* a : shops) {
    for (const Placement* b : shops) {
      if (a >= b || std::abs(std::remainder(a->euler.y - b->euler.y, 360.f)) > 5) continue;
      const Vec3 offset = Quat::FromEuler(0, -a->euler.y, 0) * (b->position - a->position);
      const float ends = (a->Ground().size.x + b->Ground().size.x) / 2;
      if (std::abs(offset.z) > kSameLine || std::abs(offset.x) > ends + kGap) continue;
      ++pairs;
      for (const std::string_view sign : a->type->signs) {
        EXPECT_EQ(std::ranges::count(b->type->signs, sign), 0)
            << sign << " twice: " << a->type->name << " at " << testing::PrintToString(a->position) << " and "
            << b->type->name << " at " << testing::PrintToString(b->position);
      }
    }
  }
  EXPECT_GT(pairs, 50);
}

TEST_F(Lamplight, TheWholeWaterEdgeOfTheContainerQuayIsLit) {
  const float edge = places::kQuay.position.x + 30;
  const std::vector<Lamp> lamps = Lamps();
  for (float z = -320; z <= 320; z += 4) EXPECT_TRUE(IsLit(lamps, {edge, z})) << "z = " << z;
}

TEST_F(Lamplight, TheWalksRoundTheBasinsAreLitAlongTheWater) {
  const std::vector<Lamp> lamps = Lamps();
  int dark = 0, spots = 0;
  for (const Block& block : StreetPlan::Island().blocks) {
    if (block.district != District::kWater) continue;
    for (const Station& station : block.Walk().Stations(3)) {
      ++spots;
      dark += !IsLit(lamps, station.point);
    }
  }
  EXPECT_GT(spots, 500);
  // Out of every lamp's reach only where a bridge meets the walk: 6 % of it when this was written.
  EXPECT_LT(dark, spots / 10);
}

TEST(Trees, NoLeavesGiveBackMoreLightThanFallsOnThem) {
  for (const ObjectType& type : ObjectTypes()) {
    if (type.kind != ObjectType::Kind::kTree) continue;
    for (const Vertex& vertex : type.build().vertices) {
      ASSERT_LE(std::max({vertex.color.r, vertex.color.g, vertex.color.b}), 1) << type.name;
    }
  }
}

}  // namespace
}  // namespace kestro::bake
