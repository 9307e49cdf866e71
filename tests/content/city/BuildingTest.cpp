#include <gtest/gtest.h>

#include "content/bake/city/models/Assembly.h"

namespace kestro::bake {
namespace {

/// Whether the ground-floor walls that face along `outwards` show shops (or else entrances), as the ground floor of a
/// building of `plan` lays them.
std::vector<bool> ShopsFacing(const Polygon& plan, std::span<const Vec2> outwards) {
  constexpr float kHeight = 4;
  Building building(Facade::kRender, 1);
  building.GroundFloor(plan, kHeight, Building::Ground::kShops);
  const MeshBuilder mesh = building.Finish();
  std::vector<bool> shops;
  for (const Vec2 direction : outwards) {
    int walls = 0, with_shops = 0;
    for (const Triangle& face : mesh.triangles) {
      if (mesh.FaceCenter(face).y < 0 || Dot(mesh.FaceNormal(face).XZ(), direction.Normalized()) < 0.99f) continue;
      float v = 0;
      for (const uint32_t corner : face.corners) v += mesh.vertices[corner].uv.y / 3;
      ++walls;
      with_shops += v * sheet::kHeight < sheet::kShops.y + sheet::kShops.height;
    }
    EXPECT_GT(walls, 0) << testing::PrintToString(direction);
    shops.push_back(with_shops == walls);
  }
  return shops;
}

// Sides look onto alleys and neighbours, the back onto the yard.
TEST(Building, ShopsOpenOnlyOntoTheStreetThatItFaces) {
  const Vec2 front{0, 1}, back{0, -1}, left{-1, 0}, right{1, 0}, front_corner{1, 1}, back_corner{-1, -1};
  EXPECT_EQ(ShopsFacing(Plan({12, 20}), std::array{front, back, left, right}),
            (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(ShopsFacing(Plan({20, 20}, {}, 3), std::array{front, front_corner, right, back_corner}),
            (std::vector<bool>{true, true, false, false}));
}

}  // namespace
}  // namespace kestro::bake
