// What there is only one or two of: things to steer by, and places to go to.
#include <functional>

#include "content/bake/city/models/Catalogue.h"
#include "content/bake/city/models/Signs.h"

namespace kestro::bake {
namespace {

using namespace palette;
using enum Building::Ground;
using enum ObjectType::Kind;
using Solid = ObjectType::Solid;

constexpr Color kVerdigris = Color::Hex(0x62ab94), kPoolBlue = Color::Hex(0x58b4cf);

MeshBuilder NameBoard(Picture picture, Vec2 size) {
  Signage sign;
  sign.Block({}, {size.x + 0.2f, size.y + 0.2f, 0.3f}, kIron);
  for (const float yaw : {0.f, 180.f}) sign.Board(picture, FromXZ(Heading(yaw) * 0.2f, size.y / 2 + 0.1f), size, yaw);
  return sign.Finish();
}

// The hospital's porch: a canopy over the drive to its doors, on two posts, with its name board on the canopy's front.
constexpr Vec3 kCanopy{20, 0.6f, 8}, kCanopyMiddle{0, 4.4f, 20};
constexpr float kCanopyPostX = 9, kCanopyPostZ = 23, kCanopyPost = 0.4f, kCanopyPostTop = 4.2f;
constexpr Vec2 kHospitalBoard{12, 3};
constexpr Vec3 kHospitalBoardFoot{0, 4.7f, 23.5f};

/// The hospital's podium, with its wards and the lift tower that carries the first-aid sign standing on it.
struct HospitalPlan {
  Polygon podium = Plan({64, 32}), wards = Plan({51.2f, 16}, {0, -4}), tower = Plan({9.6f, 5}, {0, 4});
  float roof = 4.6f + kStoreyHeight;
  float wards_top = roof + 7 * kStoreyHeight, tower_top = roof + 8 * kStoreyHeight;
};

MeshBuilder Hospital() {
  const HospitalPlan plan;
  Building building(Facade::kOffice, 2);
  building.GroundFloor(plan.podium, 4.6f, kEntrances);
  building.Storeys(plan.podium, 4.6f, 1, kMint);
  building.FlatRoof(plan.podium, plan.roof, kChalk);
  building.Storeys(plan.wards, plan.roof, 7, Color::kWhite);
  building.FlatRoof(plan.wards, plan.wards_top, kChalk);
  // The lift tower that carries the first-aid sign has storeys of its own, in the podium's mint, so that it reads as
  // part of the building and not as a white slab stood against it.
  building.Storeys(plan.tower, plan.roof, 8, kMint);
  building.FlatRoof(plan.tower, plan.tower_top, kChalk);
  building.Add(Box(kCanopy), kGreen, kCanopyMiddle);
  for (const float x : {-kCanopyPostX, kCanopyPostX})
    building.Bar({x, 0, kCanopyPostZ}, {x, kCanopyPostTop, kCanopyPostZ}, kCanopyPost, kChalk);
  // The signs are part of the building, so that its picture from afar shows them and covers none of them.
  MeshBuilder model = building.Finish();
  model.Add(NameBoard(Picture::kHospital, kHospitalBoard), kHospitalBoardFoot);
  model.Add(NameBoard(Picture::kFirstAid, {6, 6}), {0, 27, 6.6f});
  return model;
}

/// The porch stands out of the hospital's box over the drive: its posts stop whoever runs past them, and the canopy and
/// its board stop shots and the camera.
std::vector<Bounds> HospitalPorch() {
  std::vector<Bounds> porch{Bounds::Around(kCanopyMiddle, kCanopy)};
  for (const float x : {-kCanopyPostX, kCanopyPostX}) {
    porch.push_back(Bounds::Around({x, kCanopyPostTop / 2, kCanopyPostZ}, {kCanopyPost, kCanopyPostTop, kCanopyPost}));
  }
  // The board's frame, and the pictures on both its faces, as `NameBoard` makes them.
  const Vec3 board{kHospitalBoard.x + 0.2f, kHospitalBoard.y + 0.2f, 0.4f};
  porch.push_back(Bounds::Around(kHospitalBoardFoot + Vec3::kUp * (board.y / 2), board));
  return porch;
}

/// Its box is the podium's: the porch stands out of it, the wards and the tower stand on it, and each roof has its rim.
std::vector<Bounds> HospitalJutting() {
  const HospitalPlan plan;
  std::vector<Bounds> jutting = HospitalPorch();
  for (const Bounds& part :
       {FlatRoofBounds(plan.podium, plan.roof), PlanBounds(plan.wards, plan.roof, plan.wards_top),
        FlatRoofBounds(plan.wards, plan.wards_top), PlanBounds(plan.tower, plan.roof, plan.tower_top),
        FlatRoofBounds(plan.tower, plan.tower_top)})
    jutting.push_back(part);
  return jutting;
}

constexpr Vec2 kWorkshopPlan{19.2f, 14};
constexpr float kWorkshopRoof = 5.2f;

MeshBuilder Workshop() {
  Building building(Facade::kWorks, 0);
  const Polygon plan = Plan(kWorkshopPlan);
  building.GroundFloor(plan, kWorkshopRoof, kShops, kChalk);
  building.FlatRoof(plan, kWorkshopRoof, kYellow);
  return building.Finish();
}

constexpr Vec2 kShowroomPlan{38.4f, 18};
constexpr float kShowroomHeight = 6, kCanopyDepth = 1.2f, kCanopyReach = 2.5f;

MeshBuilder Showroom() {
  Building building(Facade::kGlass, 0);
  const Polygon plan = Plan(kShowroomPlan);
  building.GroundFloor(plan, kShowroomHeight, kEntrances);
  building.Cornice(plan, kShowroomHeight, kCanopyDepth, kCanopyReach, kChalk);
  // A roof of its own, or the canopy's top would be one white slab from the air.
  building.FlatRoof(plan, kShowroomHeight + kCanopyDepth, kChalk);
  return building.Finish();
}

/// Its canopy runs round all four walls, out over the pavement.
std::vector<Bounds> ShowroomJutting() {
  const Polygon plan = Plan(kShowroomPlan);
  return {CorniceBounds(plan, kShowroomHeight, kCanopyDepth, kCanopyReach),
          FlatRoofBounds(plan, kShowroomHeight + kCanopyDepth)};
}

/// A basin's wall carried up out of a man's reach, as what it collides as, so that nobody stands on its water.
MeshBuilder BasinLid(float radius, int sides) {
  constexpr float kOutOfReach = 2.2f;
  return Lathe(std::array<Vec2, 3>{{{radius, 0}, {radius, kOutOfReach}, {0, kOutOfReach}}}, sides, 30);
}

/// What a landmark with a basin collides as: itself, with the basin's wall carried up.
std::function<MeshBuilder()> WithBasinLid(MeshBuilder (*model)(), float radius, int sides) {
  return [=] { return model().Add(BasinLid(radius, sides)); };
}

void AddBasin(Assembly& assembly, float radius, int sides) {
  assembly.Add(Lathe(std::array<Vec2, 4>{{{radius, -1}, {radius, 0.6f}, {radius - 0.6f, 0.6f}, {radius - 0.6f, 0.3f}}},
                     sides, 30),
               kLimestone);
  assembly.Cap(Circle({}, radius - 0.3f, sides), 0.4f, kPoolBlue);
}

/// A hotel's pool: a tiled basin raised on the lawn behind it, since the ground has no hole to sink it into.
MeshBuilder Pool(Vec3 size) {
  constexpr float kRim = 0.55f, kCoping = 0.45f, kWaterBelowRim = 0.12f;
  constexpr Color kTiles = Color::Hex(0x9fdcea), kWater = Color::Hex(0x3fb2d6), kLaneLine = Color::Hex(0x2d8db4);
  Assembly pool;
  const Polygon outer = Plan(size.XZ()), inner = Inset(outer, kCoping);
  const Polygon lip = Inset(outer, -0.06f);
  pool.Skin(outer, 0, outer, kRim - 0.08f, kLimestone.Shaded(0.85f));
  pool.Skin(outer, kRim - 0.08f, lip, kRim - 0.08f, kChalk.Shaded(0.7f));
  pool.Skin(lip, kRim - 0.08f, lip, kRim, kChalk);
  pool.Skin(lip, kRim, inner, kRim, kChalk);
  // The inner wall shows as a band of light tiles above the water.
  pool.Skin(inner, kRim, inner, kRim - kWaterBelowRim, kTiles);
  Assembly water;
  water.Cap(inner, kRim - kWaterBelowRim, kWater);
  const Vec2 surface = size.XZ() - Vec2::kOne * 2 * kCoping;
  for (const float z : {-surface.y / 4, surface.y / 4}) {
    water.Cap(Plan({surface.x - 2, 0.25f}, {0, z}), kRim - kWaterBelowRim + 0.005f, kLaneLine);
  }
  return pool.Finish().Add(water.Finish().UseMaterial(PoolWaterMaterial().name));
}

MeshBuilder Monument() {
  Signage monument;
  AddBasin(monument, 14, 20);
  monument.Column({}, 7, 6.4f, 1.6f, kGranite, 8);
  monument.Block({0, 1.6f, 0}, {6, 6, 6}, kLimestone);
  monument.Cornice(Plan({6, 6}), 7.6f, 0.9f, 0.6f, kChalk);
  monument.Column({0, 8.5f, 0}, 2, 1.5f, 27, kChalk, 10);
  monument.Cornice(Plan({3, 3}), 35.5f, 1.4f, 0.9f, kLimestone);
  monument.Add(Sphere(1.5f, 8, 5), kYellow, {0, 38.2f, 0});
  // The island's kestrel, wings spread.
  MeshBuilder bird = Beam({0, 39.6f, -1.2f}, {0, 42, 1}, {1.1f, 1.1f});
  for (const float side : {-1.f, 1.f}) {
    bird.Add(Beam({0, 41, 0}, {side * 2.6f, 43.4f, 0.2f}, {1.8f, 0.3f}));
    bird.Add(Beam({side * 2.5f, 43.3f, 0.2f}, {side * 5.6f, 44, -0.6f}, {1.2f, 0.2f}));
  }
  monument.Add(bird, kYellow);
  return monument.Finish();
}

MeshBuilder Fountain() {
  Assembly fountain;
  AddBasin(fountain, 9, 16);
  fountain.Add(Lathe(std::array<Vec2, 4>{{{1.2f, 0}, {0.6f, 1.8f}, {3, 2.6f}, {0, 2.5f}}}, 10), kLimestone);
  fountain.Add(Lathe(std::array<Vec2, 4>{{{0.3f, 2.5f}, {0.2f, 5}, {1.2f, 4.9f}, {0, 5.8f}}}, 8), Color::Hex(0xdff4fa));
  return fountain.Finish();
}

MeshBuilder Bandstand() {
  Assembly stand;
  stand.Column({0, -1, 0}, 6.2f, 6, 1.6f, kLimestone, 8);
  for (const Vec2 post : Circle({}, 5.2f, 8)) stand.Bar(FromXZ(post, 0.6f), FromXZ(post, 4.4f), 0.25f, kChalk);
  stand.Add(Lathe(std::array<Vec2, 4>{{{0, 4.4f}, {6.8f, 4.4f}, {2, 6.2f}, {0, 8.5f}}}, 8, 10), kVerdigris);
  return stand.Finish();
}

MeshBuilder ClockTower() {
  Signage tower;
  const Polygon shaft = Plan({9, 9});
  tower.Block({}, {10, 6, 10}, kLimestone);
  tower.Skin(shaft, 6, shaft, 44, kBrick);
  for (const float height : {18.f, 31.f, 43.5f}) tower.Cornice(shaft, height, 1, 0.6f, kLimestone);
  for (const Vec2 corner : Plan({7, 7})) tower.Block(FromXZ(corner, 44), {1.4f, 6, 1.4f}, kLimestone);
  tower.Block({0, 44, 0}, {4, 6, 4}, kIron);
  tower.Cornice(Plan({8, 8}), 50, 1, 0.8f, kLimestone);
  tower.Skin(Plan({8.4f, 8.4f}), 51, Plan({0.1f, 0.1f}), 66, kVerdigris);
  for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
    tower.Board(Picture::kClock, FromXZ(Heading(yaw) * 4.7f, 37.6f), {6, 6}, yaw);
    for (const float y : {10.f, 23.f})
      tower.Add(Box({1.2f, 4.5f, 0.3f}), kDarkGlass, FromXZ(Heading(yaw) * 4.5f, y + 2), {0, yaw, 0});
  }
  return tower.Finish();
}

MeshBuilder Lighthouse() {
  Signage tower;
  tower.Column({0, -1, 0}, 6, 5.6f, 3, kGranite, 10);
  for (int band = 0; band < 5; ++band) {
    tower.Column({0, 2 + band * 6.f, 0}, 4.4f - band * 0.36f, 4.04f - band * 0.36f, 6, band % 2 ? kRed : kChalk, 10);
  }
  tower.Column({0, 32, 0}, 2.6f, 3.8f, 1.2f, kIron, 10);
  tower.Bulb(Cylinder(2, 3.2f, 8), {0, 33.2f, 0});
  tower.Add(Cone(2.8f, 0, 2.8f, 8), kRed, {0, 36.4f, 0});
  return tower.Finish();
}

MeshBuilder ViewTower() {
  Signage tower;
  tower.Add(Lathe(std::array<Vec2, 6>{{{8, -2}, {3.6f, 12}, {2.4f, 58}, {10, 63}, {10.5f, 64.5f}, {0, 64.5f}}}, 12),
            kChalk);
  tower.Bulb(Cone(9.4f, 10, 2.6f, 12).Paint(kBlueGlass), {0, 64.5f, 0});
  tower.Add(Lathe(std::array<Vec2, 5>{{{0, 67}, {10.8f, 67}, {10, 68.6f}, {2, 72}, {1.2f, 82}}}, 12), kChalk);
  for (int band = 0; band < 3; ++band)
    tower.Column({0, 82 + band * 8.f, 0}, 1.2f - band * 0.35f, 0.85f - band * 0.35f, 8, band % 2 ? kChalk : kRed, 4);
  return tower.Finish();
}

MeshBuilder BigWheel() {
  constexpr int kCabins = 14;
  constexpr Vec3 kHub{0, 29, 0};
  Signage wheel;
  const auto rim = [&](int cabin) {
    const Vec2 spoke = Heading(360.f * cabin / kCabins) * 24;
    return kHub + Vec3{spoke.x, spoke.y, 0};
  };
  for (int cabin = 0; cabin < kCabins; ++cabin) {
    wheel.Bar(kHub, rim(cabin), 0.35f, kChalk);
    wheel.Bulb(Beam(rim(cabin), rim(cabin + 1), {0.7f, 0.7f}, Vec3::kForward), {});
    wheel.Add(Box({2.6f, 2.4f, 2.6f}), kAccents[cabin % 6], rim(cabin) + Vec3::kDown * 1.8f);
  }
  for (const Vec2 foot : Plan({22, 9})) wheel.Bar(FromXZ(foot, -1), kHub + Vec3::kForward * (foot.y / 3), 0.9f, kRed);
  wheel.Bulb(Box({3, 3, 4}), kHub, Picture::kAmber);
  return wheel.Finish();
}

/// The avenue's bridge runs along x; its deck is part of the ground.
MeshBuilder BridgePylon() {
  constexpr float kSide = 16.6f, kTop = 62, kDeck = 3;
  Signage pylon;
  for (const float side : {-1.f, 1.f}) {
    const Vec3 knee{0, kDeck, side * kSide}, head{0, kTop, side * 2};
    pylon.Block({0, -7, side * kSide}, {8, 7.5f, 6}, kConcrete);
    pylon.Bar(knee.WithY(0), knee + Vec3::kUp, 2.8f, kRed);
    pylon.Bar(knee, head, 2.6f, kRed);
    for (int stay = 1; stay <= 5; ++stay) {
      for (const float way : {-1.f, 1.f}) {
        pylon.Bulb(Beam(Lerp(knee, head, 0.66f + stay * 0.06f),
                        {way * stay * 12.5f, kDeck + 1 - stay * 0.65f, side * 15.3f}, {0.22f, 0.22f}),
                   {});
      }
    }
  }
  pylon.Add(Box({3, 7, 7}), kRed, {0, kTop, 0});
  pylon.Add(Box({2, 2, 14}), kRed, {0, 42, 0});
  return pylon.Finish();
}

/// Under a road that runs along z and is 1 m wide; instances are scaled to their road.
MeshBuilder BridgePier() {
  Assembly pier;
  const Polygon plan = Plan({1, 3});
  pier.Skin(plan, -7, plan, -2.4f, kLimestone.Shaded(0.8f));
  pier.Skin(plan, -2.4f, Plan({0.98f, 12}), -0.8f, kLimestone.Shaded(0.9f));
  return pier.Finish();
}

/// Rises towards +z, ever steeper, from a lip that lies under the ground.
MeshBuilder Ramp(Vec3 size) {
  constexpr int kSteps = 4;
  Signage ramp;
  const auto edge = [&](int step, float side) {
    const float t = static_cast<float>(step) / kSteps;
    return Vec3{side * size.x / 2, size.y * t * (0.45f + 0.55f * t) - 0.03f, size.z * (t - 0.5f)};
  };
  for (int step = 0; step < kSteps; ++step) {
    const Vec3 a = edge(step, -1), b = edge(step + 1, -1), c = edge(step + 1, 1), d = edge(step, 1);
    ramp.Quad(a, b, c, d, Color::kWhite, Signage::RegionOf(Picture::kChevrons));
    ramp.Quad(b.WithY(-0.1f), b, a, a.WithY(-0.1f), kSlate);
    ramp.Quad(d.WithY(-0.1f), d, c, c.WithY(-0.1f), kSlate);
  }
  ramp.Quad(edge(kSteps, 1).WithY(0), edge(kSteps, 1), edge(kSteps, -1), edge(kSteps, -1).WithY(0), kSlate);
  return ramp.Finish();
}

MeshBuilder Grandstand() {
  Assembly stand;
  for (int row = 0; row < 6; ++row)
    stand.Block({0, 0, 3.75f - row * 1.5f}, {40, 0.8f * (row + 1), 1.5f}, row % 2 ? kChalk : kRed);
  for (const float x : {-19.f, 0.f, 19.f}) stand.Bar({x, 4, -4.2f}, {x, 9, -4.2f}, 0.4f, kSteel);
  stand.Add(Box({42, 0.3f, 10}), kChalk, {0, 9.4f, 0}, {-7, 0, 0});
  return stand.Finish();
}

}  // namespace

MaterialSpec PoolWaterMaterial() {
  // It mirrors the sky, and the lamps under the water light it at night.
  return {.name = "PoolWater",
          .floats = {{"_Gloss", 0.85f}, {"_Mettalic", 0.25f}},
          .colors = {{"_NightEmission", Color::Hex(0x145a72)}}};
}

void AddLandmarks(Catalogue& catalogue) {
  const auto board = [&](std::string name, Picture picture, Vec2 size) {
    catalogue.push_back({std::move(name), kFixture, Solid::kNone, {size.x, size.y, 0.3f}, 350, [=] {
                           return NameBoard(picture, size);
                         }});
  };
  board("SignGarage", Picture::kGarage, {8, 2});
  board("SignCarLot", Picture::kCarLot, {14, 3.5f});
  board("SignHotel", Picture::kHotel, {16, 4});
  const auto ramp = [&](std::string name, Vec3 size) {
    catalogue.push_back({std::move(name), kFixture, Solid::kMesh, size, 350, [=] { return Ramp(size); }, kYellow});
  };
  ramp("RampLow", {6, 1.6f, 10});
  // Its collider reaches over a man's head: one lower lets a man who jumps at it find its top and stand on the water.
  constexpr Vec3 kPool{17, 0.55f, 7};
  catalogue.push_back({"Pool", kFixture, Solid::kBox, kPool.WithY(2.2f), 250, [=] { return Pool(kPool); }, kPoolBlue});
  ramp("RampHigh", {8, 4, 18});
  const auto monument_hit = WithBasinLid(Monument, 14, 20), fountain_hit = WithBasinLid(Fountain, 9, 16);
  catalogue.insert(catalogue.end(),
                   {
                       {"Hospital", kBuilding, Solid::kBox, {64, 8, 32}, 1300, Hospital, kChalk},
                       {"Workshop", kBuilding, Solid::kBox, {19.2f, 6, 14}, 500, Workshop, kYellow},
                       {"Showroom", kBuilding, Solid::kBox, {38.4f, 7, 18}, 500, Showroom, kChalk},
                       {"Monument", kBuilding, Solid::kMesh, {28, 44, 28}, 1300, Monument, kPoolBlue, {}, monument_hit},
                       {"Fountain", kFixture, Solid::kMesh, {18, 6, 18}, 350, Fountain, kPoolBlue, {}, fountain_hit},
                       {"Bandstand", kFixture, Solid::kMesh, {13, 8, 13}, 400, Bandstand, kVerdigris},
                       {"ClockTower", kBuilding, Solid::kBox, {10, 50, 10}, 1900, ClockTower, kVerdigris},
                       {"Lighthouse", kBuilding, Solid::kMesh, {12, 39, 12}, 2000, Lighthouse, kRed},
                       {"ViewTower", kBuilding, Solid::kMesh, {16, 106, 16}, 2600, ViewTower, kChalk},
                       {"BigWheel", kBuilding, Solid::kMesh, {50, 54, 10}, 1900, BigWheel, kRed},
                       {"BridgePylon", kBuilding, Solid::kMesh, {4, 65, 36}, 2000, BridgePylon},
                       {"BridgePier", kFixture, Solid::kNone, {1, 1, 3}, 130, BridgePier},
                       {"Grandstand", kFixture, Solid::kMesh, {40, 9, 9}, 500, Grandstand, kChalk},
                   });
  for (ObjectType& type : catalogue) {
    if (type.name == "BigWheel") type.surface = "Metal";
    if (type.name == "Hospital") type.jutting = HospitalJutting();
    if (type.name == "Workshop") type.jutting = {FlatRoofBounds(Plan(kWorkshopPlan), kWorkshopRoof)};
    if (type.name == "Showroom") type.jutting = ShowroomJutting();
  }
}

}  // namespace kestro::bake
