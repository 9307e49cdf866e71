// Detached houses for the suburb, and villas for the hill.
#include <array>

#include "content/bake/city/models/Assembly.h"
#include "content/bake/city/models/Catalogue.h"

namespace kestro::bake {
namespace {

using namespace palette;
using enum Building::Ground;

constexpr float kGroundFloor = 3.2f;
/// The house proper is on the left, seen from within; the garage takes the right of the width.
constexpr Vec2 kHouseSize{16, 10};
constexpr float kGarageWidth = 4.6f;

struct House {
  std::string_view name;
  Color wall;
  Color roof;
  int storeys;  ///< Above the ground floor.
  float hips;
  bool has_front_gable;
};

constexpr Color kGreySlate = Color::Hex(0x727c88), kShingle = Color::Hex(0x8f6a52);

constexpr House kHouses[] = {
    {"Home", Color::Hex(0xf6dc8c), kTerracotta, 1, 0, true},
    {"HouseBlue", kPowderBlue, kGreySlate, 1, 0, false},
    {"HouseWhite", kChalk, kBrick, 1, 4, true},
    {"HouseMint", kMint, kShingle, 0, 0, true},
    {"HouseRose", kRose, kGreySlate, 0, 4, false},
    {"HouseCream", kCream, kTerracotta, 0, 4, true},
    {"HouseRed", Color::Hex(0xc06a58), kGreySlate, 1, 0, true},
    {"HousePeach", kPeach, kShingle, 1, 4, false},
};

/// The house proper, without the garage.
Footprint MainPart() { return {{-kGarageWidth / 2, 0}, {kHouseSize.x - kGarageWidth, kHouseSize.y}}; }

constexpr Vec2 kPorchSize{4.4f, 1.9f};
constexpr float kPorchHeight = 2.7f, kPorchRise = 1.3f, kPostThickness = 0.2f;

/// Where the porch meets the front wall.
Vec3 PorchMiddle() { return FromXZ(MainPart().At({1.4f, kHouseSize.y / 2})); }

/// The feet of the two posts at the front of the porch, which stand out beyond the house's box.
std::array<Vec3, 2> PorchPosts() {
  const Vec3 middle = PorchMiddle();
  return {middle + Vec3{-kPorchSize.x / 2, 0, kPorchSize.y}, middle + Vec3{kPorchSize.x / 2, 0, kPorchSize.y}};
}

Footprint PorchRoof() {
  return {(PorchMiddle() + Vec3::kForward * (kPorchSize.y / 2)).XZ(), {kPorchSize.y, kPorchSize.x}, 90};
}

void AddPorch(Building& building, Color roof) {
  const Vec3 centre = PorchMiddle() + Vec3::kForward * (kPorchSize.y / 2);
  building.PitchedRoof(PorchRoof(), kPorchHeight, kPorchRise, 0, roof, kChalk);
  building.Quad(centre + Vec3{-2.2f, kPorchHeight, 1}, centre + Vec3{-2.2f, kPorchHeight, -1},
                centre + Vec3{2.2f, kPorchHeight, -1}, centre + Vec3{2.2f, kPorchHeight, 1}, kChalk.Shaded(0.7f));
  for (const Vec3 post : PorchPosts()) {
    building.Bar(post.WithY(-kFoundationDepth), post.WithY(kPorchHeight), kPostThickness, kChalk);
  }
}

/// What a house collides as: its box, reaching below the ground as on a slope, and the posts of its porch, so that
/// nobody walks through them and the camera sees that they stand in its way.
MeshBuilder HouseHit(float height) {
  const Vec3 half = FromXZ(kHouseSize / 2);
  MeshBuilder hit = BoxBetween(-half + Vec3::kDown * kFoundationDepth, half + Vec3::kUp * height);
  const Vec3 post_half = Vec3{kPostThickness, 0, kPostThickness} / 2;
  for (const Vec3 post : PorchPosts()) {
    hit.Add(BoxBetween(post - post_half + Vec3::kDown * kFoundationDepth, post + post_half + Vec3::kUp * kPorchHeight));
  }
  return hit;
}

constexpr float kRoofRise = 3.2f, kGableRise = 2.4f, kGarageEaves = 2.8f, kGarageRise = 1.5f;  // (m)
constexpr Vec3 kChimney{0.9f, 3.9f, 0.9f};

Footprint FrontGable() { return {MainPart().At({-2.6f, 2.9f}), {5.2f, 5}, 90}; }
Footprint Garage() { return {{(kHouseSize.x - kGarageWidth) / 2, 0.5f}, {kGarageWidth, 8}}; }
Footprint GarageRoof() { return {Garage().centre, {Garage().size.y, Garage().size.x}, 90}; }
Vec3 Chimney(float eaves) { return FromXZ(MainPart().At({2.5f, -1.5f}), eaves); }

MeshBuilder Build(const House& house, int variant) {
  Building building(Facade::kCottage, variant * 2);
  const Footprint main = MainPart();
  building.GroundFloor(main.Corners(), kGroundFloor, kEntrances, house.wall);
  const float eaves = building.Storeys(main.Corners(), kGroundFloor, house.storeys, house.wall);
  building.PitchedRoof(main, eaves, kRoofRise, house.hips, house.roof, house.wall);
  if (house.has_front_gable) building.PitchedRoof(FrontGable(), eaves + 0.02f, kGableRise, 0, house.roof, kChalk);
  building.Block(Chimney(eaves), kChimney, kDarkBrick);
  AddPorch(building, house.roof);

  const Footprint garage = Garage();
  building.Skin(garage.Corners(), -kFoundationDepth, garage.Corners(), -0.4f, kGranite);
  building.Storeys(garage.Corners(), -0.4f, 1, house.wall);
  building.GroundFloor(Plan({kGarageWidth - 0.1f, 0.2f}, garage.At({0, garage.size.y / 2})), kGarageEaves, kShops,
                       house.wall);
  building.PitchedRoof(GarageRoof(), kGarageEaves, kGarageRise, 0, house.roof, house.wall);
  return building.Finish();
}

/// The roofs over the house's box, the porch's and the garage's, and the chimney, in a few boxes each.
std::vector<Bounds> HouseRoofs(const House& house, float eaves) {
  std::vector<Bounds> boxes = PitchedRoofBounds(MainPart(), eaves, kRoofRise, house.hips);
  const auto add = [&](std::vector<Bounds> more) { boxes.insert(boxes.end(), more.begin(), more.end()); };
  if (house.has_front_gable) add(PitchedRoofBounds(FrontGable(), eaves + 0.02f, kGableRise, 0, 2));
  add(PitchedRoofBounds(PorchRoof(), kPorchHeight, kPorchRise, 0, 1));
  add(PitchedRoofBounds(GarageRoof(), kGarageEaves, kGarageRise, 0, 1));
  boxes.push_back(BlockBounds(Chimney(eaves), kChimney));
  return boxes;
}

/// The stone chimney breast that stands out of the villa's back wall and up past its roof.
constexpr Vec3 kBreastFoot{0, -kFoundationDepth, -3.5f}, kBreast{1.4f, 11.5f, 3.4f};
constexpr float kVillaSlab = 0.4f, kLowerSlabJut = 0.9f, kUpperSlabJut = 1;

/// The villa's upper storey, which stands forward of the one below, over its terrace.
Footprint VillaUpper(int variant) { return {{variant % 2 ? 2.6f : -2.6f, 1.2f}, {9.6f, 9}}; }

/// Flat white slabs and a lot of glass.
MeshBuilder Villa(Color wall, int variant) {
  Building building(Facade::kOffice, variant);
  const Polygon lower = Plan(kHouseSize), upper = VillaUpper(variant).Corners();
  building.GroundFloor(lower, kGroundFloor, kEntrances, wall);
  building.Cornice(lower, kGroundFloor, kVillaSlab, kLowerSlabJut, kChalk);
  building.Cornice(upper, building.Storeys(upper, kGroundFloor + kVillaSlab, 1, wall), kVillaSlab, kUpperSlabJut,
                   kChalk);
  building.Block(kBreastFoot, kBreast, kSandstone);
  return building.Finish();
}

/// What stands out of a villa's box: its slabs, its upper storey and its chimney breast.
std::vector<Bounds> VillaJutting(int variant) {
  const Footprint upper = VillaUpper(variant);
  const float upper_floor = kGroundFloor + kVillaSlab, upper_top = upper_floor + kStoreyHeight;
  const auto slab = [](const Footprint& plan, float bottom, float jut) {
    return Bounds::Around(FromXZ(plan.centre, bottom + kVillaSlab / 2),
                          FromXZ(plan.size + Vec2::kOne * 2 * jut, kVillaSlab));
  };
  return {slab({{}, kHouseSize}, kGroundFloor, kLowerSlabJut),
          Bounds::Around(FromXZ(upper.centre, (upper_floor + upper_top) / 2), FromXZ(upper.size, kStoreyHeight)),
          slab(upper, upper_top, kUpperSlabJut), Bounds::Around(kBreastFoot + Vec3::kUp * (kBreast.y / 2), kBreast)};
}

}  // namespace

void AddHouses(Catalogue& catalogue) {
  const auto add = [&](std::string_view name, int storeys, Color roof, std::function<MeshBuilder()> build) {
    catalogue.push_back({.name = std::string(name),
                         .kind = ObjectType::Kind::kBuilding,
                         .size = FromXZ(kHouseSize, kGroundFloor + storeys * kStoreyHeight),
                         .build = std::move(build),
                         .map_color = roof});
  };
  for (int variant = 0; const House& house : kHouses) {
    add(house.name, house.storeys, house.roof, [&house, variant] { return Build(house, variant); });
    ObjectType& type = catalogue.back();
    type.solid = ObjectType::Solid::kMesh;
    type.hit = [height = type.size.y] { return HouseHit(height); };
    type.jutting = HouseRoofs(house, type.size.y);
    ++variant;
  }
  add("VillaWhite", 1, kChalk, [] { return Villa(kChalk, 0); });
  add("VillaTimber", 1, kChalk, [] { return Villa(kWood.Shaded(1.2f), 1); });
  for (int variant = 0; ObjectType & villa : std::span(catalogue).last(2)) villa.jutting = VillaJutting(variant++);
}

}  // namespace kestro::bake
