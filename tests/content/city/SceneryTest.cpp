// What stands about the island.
#include "content/bake/city/ObjectTypes.h"
#include "content/bake/city/Places.h"
#include "content/bake/city/plan/StreetPlan.h"
#include "content/bake/city/plan/Terrain.h"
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

/// No two buildings with shops, of the types that `counts` takes, whose grounds come within `reach` of each other bear
/// one name over their shops.
void ExpectNoNameTwice(const std::function<bool(const ObjectType&)>& counts, float reach) {
  std::vector<const Placement*> shops;
  for (const Placement& placement : Scenery::Island().placements) {
    if (!placement.type->signs.empty() && counts(*placement.type)) shops.push_back(&placement);
  }
  ASSERT_GT(shops.size(), 10u);
  for (size_t i = 0; i < shops.size(); ++i) {
    const Footprint around = shops[i]->Ground().Grown(reach);
    for (size_t j = i + 1; j < shops.size(); ++j) {
      if (!around.Overlaps(shops[j]->Ground())) continue;
      for (const std::string_view name : shops[i]->type->signs) {
        EXPECT_EQ(std::ranges::count(shops[j]->type->signs, name), 0)
            << name << " on " << shops[i]->type->name << " at " << testing::PrintToString(shops[i]->position) << " and "
            << shops[j]->type->name << " at " << testing::PrintToString(shops[j]->position);
      }
    }
  }
}

// Two shops of one name side by side read as a copy, not as a street.
TEST(ShopFronts, NeighboursDoNotRepeatAName) {
  ExpectNoNameTwice([](const ObjectType&) { return true; }, 1);
}

// From the main street the towers on both corners of a side street are seen together.
TEST(ShopFronts, TowersAcrossASideStreetDoNotRepeatAName) {
  ExpectNoNameTwice([](const ObjectType& type) { return type.name.starts_with("Tower"); }, 25);
}

// Houses in a row touch, and on a curve run a little into each other, but no building stands in another: not one put
// in for a shop front whose names would repeat its neighbour's, either. Two towers, whose podiums show it, do not even
// run into each other.
TEST(Buildings, StandClearOfEachOther) {
  constexpr float kRunInto = 1.2f, kTowersRunInto = 0.2f;
  std::vector<const Placement*> buildings;
  for (const Placement& placement : Scenery::Island().placements) {
    if (placement.type->kind == ObjectType::Kind::kBuilding && !placement.type->IsRound())
      buildings.push_back(&placement);
  }
  ASSERT_GT(buildings.size(), 1000u);
  const auto is_tower = [](const Placement& building) { return building.type->name.starts_with("Tower"); };
  for (size_t i = 0; i < buildings.size(); ++i) {
    for (size_t j = i + 1; j < buildings.size(); ++j) {
      const float run_into = is_tower(*buildings[i]) && is_tower(*buildings[j]) ? kTowersRunInto : kRunInto;
      EXPECT_FALSE(buildings[i]->Ground().Grown(-run_into).Overlaps(buildings[j]->Ground().Grown(-run_into)))
          << buildings[i]->type->name << " at " << testing::PrintToString(buildings[i]->position) << " and "
          << buildings[j]->type->name << " at " << testing::PrintToString(buildings[j]->position);
    }
  }
}

// A hedge's panel keeps clear only of what stands along its middle, and the next garden's hedge is laid after this
// one's post box was placed: still no hedge ends in a post box.
TEST(PostBoxes, StandClearOfHedges) {
  std::vector<Footprint> hedges;
  for (const Placement& placement : Scenery::Island().placements) {
    if (placement.type->name == "Hedge") hedges.push_back(placement.Ground());
  }
  int post_boxes = 0;
  for (const Placement& placement : Scenery::Island().placements) {
    if (placement.type->name != "PostBox") continue;
    ++post_boxes;
    const Footprint ground = placement.Ground();
    EXPECT_TRUE(std::ranges::none_of(hedges, [&](const Footprint& hedge) { return hedge.Overlaps(ground); }))
        << testing::PrintToString(placement.position);
  }
  EXPECT_GT(post_boxes, 100);
}

// A grove stands on the ground at its middle, and its trees nine metres out: on a hillside each trunk still goes into
// the slope under it, with room to spare.
TEST(Groves, EveryTrunkGoesIntoTheSlopeUnderIt) {
  constexpr float kIntoTheGround = 0.5f;
  int groves = 0;
  for (const Placement& placement : Scenery::Island().placements) {
    if (!placement.type->name.ends_with("Grove")) continue;
    ++groves;
    const MeshBuilder mesh = placement.type->build();
    const float lowest =
        std::ranges::min(mesh.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; }).position.y;
    float highest_foot = -1e9f;
    for (const Vertex& vertex : mesh.vertices) {
      if (vertex.position.y > lowest + 0.01f) continue;
      const Vec3 foot = placement.position + Quat::FromEuler(placement.euler) * Scale(vertex.position, placement.scale);
      highest_foot = Max(highest_foot, foot.y - terrain::Height(foot.XZ()));
    }
    EXPECT_LT(highest_foot, -kIntoTheGround)
        << placement.type->name << " at " << testing::PrintToString(placement.position);
  }
  EXPECT_GT(groves, 100);
}

// A row of shops read again two doors along, in the same order, reads as copied even with a house between.
TEST(ShopFronts, NoFrontOfShopsIsSeenAgainTwoDoorsAlong) {
  constexpr float kTwoDoorsAlong = 26;  // The widest house with shops between, with room to spare (m).
  std::vector<const Placement*> shops;
  for (const Placement& placement : Scenery::Island().placements) {
    if (!placement.type->signs.empty()) shops.push_back(&placement);
  }
  for (size_t i = 0; i < shops.size(); ++i) {
    const Footprint around = shops[i]->Ground().Grown(kTwoDoorsAlong);
    for (size_t j = i + 1; j < shops.size(); ++j) {
      const bool facing_alike = std::abs(AngleDifference(shops[i]->euler.y, shops[j]->euler.y)) < 10;
      EXPECT_FALSE(shops[i]->type == shops[j]->type && facing_alike && around.Overlaps(shops[j]->Ground()))
          << shops[i]->type->name << " at " << testing::PrintToString(shops[i]->position) << " and "
          << testing::PrintToString(shops[j]->position);
    }
  }
}

}  // namespace
}  // namespace kestro::bake
