// Sheds, tanks, cranes, containers and boats.
#include "content/bake/city/models/Assembly.h"
#include "content/bake/city/models/Catalogue.h"
#include "content/bake/toolkit/Output.h"

namespace kestro::bake {
namespace {

using namespace palette;
using enum Building::Ground;
using enum ObjectType::Kind;
using Solid = ObjectType::Solid;

// Builds the harbour's models in code and lists them in the catalogue, where an entry pairs a
// name, kind and size with a function that makes the mesh. The builders add simple solids to a
// Building or an Assembly, y upwards, and return the mesh from Finish. For the sheds and the
// factory, the parts that stand out of the collision box are worked out a second time as jutting
// boxes, from shared constants and helpers, so mesh and boxes have to change together.
// AddHarbourObjects fills the catalogue first and then sets surfaces by name.
constexpr Vec3 kContainerSize{2.5f, 2.6f, 12};
constexpr Color kContainerColors[] = {kRed, kBlue, kOrange, kTeal, kRust, kGreen, kChalk, kYellow};
constexpr float kShedGroundFloor = 5.5f;

/// The `ridge`th of `ridges` roofs side by side over a shed of `size`, their gables to the street.
Footprint ShedRoof(Vec2 size, int ridges, int ridge) {
  // The footprint's length is the shed's depth, turned 90 degrees to run along z. With a width of
  // 44.8 and three ridges the span is 14.93, so the centres fall at x = -14.93, 0 and 14.93, and
  // each footprint is 13.93 across.
  const float span = size.x / ridges;
  return {{(ridge + 0.5f) * span - size.x / 2, 0}, {size.y, span - 1}, 90};
}

// Comes to 5.5 + 3.2 = 8.7. It has to agree with the height Storeys returns in Shed for one
// storey: the roofs are drawn from that one, the vents and jutting boxes placed from this one.
float ShedEaves() { return kShedGroundFloor + kStoreyHeight; }

/// The vent along the ridge of `roof`.
Bounds ShedVent(const Footprint& roof) {
  // Adds back the metre that ShedRoof took off, so the two must change together. The vent starts
  // below the ridge, which rises 0.2 of the span, and ends 0.7 above it: for a span of 25.6 it
  // runs from 3.84 to 5.82 over the eaves, with the ridge at 5.12.
  const float span = roof.size.y + 1;
  return BlockBounds(FromXZ(roof.centre, ShedEaves() + span * 0.15f), {1.4f, span * 0.05f + 0.7f, roof.size.x * 0.6f});
}

MeshBuilder Shed(Vec2 size, int ridges, Color wall, Color roof) {
  Building building(Facade::kWorks, ridges);
  building.GroundFloor(Plan(size), kShedGroundFloor, kShops, wall);
  const float eaves = building.Storeys(Plan(size), kShedGroundFloor, 1, wall), span = size.x / ridges;
  for (int i = 0; i < ridges; ++i) {
    const Footprint area = ShedRoof(size, ridges, i);
    building.PitchedRoof(area, eaves, span * 0.2f, 0, roof, wall);
    const Bounds vent = ShedVent(area);
    // Block takes the middle of the foot, not of the volume, hence the centre lowered to the
    // bottom of the bounds.
    building.Block(vent.Center().WithY(vent.min.y), vent.Size(), kSteel);
  }
  // The roof footprints leave a metre of every span uncovered; this closes the whole plan at the
  // eaves.
  building.Cap(Plan(size), eaves, roof);
  return building.Finish();
}

/// Each roof with its eaves, the vent on its ridge in the topmost box.
std::vector<Bounds> ShedRoofs(Vec2 size, int ridges) {
  std::vector<Bounds> boxes;
  for (int i = 0; i < ridges; ++i) {
    const Footprint area = ShedRoof(size, ridges, i);
    // The eaves, the rise of 0.2 of the span and the lack of hips repeat what Shed draws; a change
    // there is needed here too.
    std::vector<Bounds> roof = PitchedRoofBounds(area, ShedEaves(), size.x / ridges * 0.2f, 0, 2);
    roof.back().Include(ShedVent(area));
    boxes.insert(boxes.end(), roof.begin(), roof.end());
  }
  return boxes;
}

constexpr Vec2 kFactoryPlan{38.4f, 24};
// 4.4 + 3 * 3.2 = 14, the height at which the chimney starts and which the catalogue gives as the
// factory's size.
constexpr float kFactoryGround = 4.4f, kFactoryRoof = kFactoryGround + 3 * kStoreyHeight;
// The chimney's five bands, and the small pitched roof over the hoist.
constexpr Vec3 kFactoryChimney{12, 14, -5};
constexpr float kChimneyBand = 7, kChimneyRadius = 2.4f;
constexpr Footprint kFactoryHoist{{-6, 0}, {18, 8}};
constexpr float kHoistEaves = 15, kHoistRise = 3;

MeshBuilder Factory() {
  Building building(Facade::kBrick, 1);
  const Polygon plan = Plan(kFactoryPlan);
  building.GroundFloor(plan, kFactoryGround, kEntrances);
  building.FlatRoof(plan, building.Storeys(plan, kFactoryGround, 3, Color::kWhite), kConcrete);
  for (int band = 0; band < 5; ++band) {
    // Bands 0 and 1 are brick, then red, chalk and red. Each band's top radius is the next one's
    // bottom radius, so the taper has no steps: 2.4 at the foot, 1.4 at the top, 35 m higher.
    const Color color = band < 2 ? kBrick : band % 2 ? kChalk : kRed;
    building.Column(kFactoryChimney + Vec3::kUp * (band * kChimneyBand), kChimneyRadius - band * 0.2f,
                    kChimneyRadius - 0.2f - band * 0.2f, kChimneyBand, color, 8);
  }
  building.PitchedRoof(kFactoryHoist, kHoistEaves, kHoistRise, 0, kPowderBlue, kConcrete);
  return building.Finish();
}

MeshBuilder Tank() {
  Assembly tank;
  tank.Column({}, 11, 11, 9, kChalk, 16);
  // Slightly wider than the drum below and the cone above, so that the band stands proud of both.
  tank.Column({0, 9, 0}, 11.05f, 11.05f, 1.6f, kTeal, 16);
  tank.Column({0, 10.6f, 0}, 11, 0, 2.2f, kChrome, 16);
  tank.Bar({11.2f, 0, -4}, {11.2f, 11, 3}, 0.7f, kYellow);
  return tank.Finish();
}

MeshBuilder Silos() {
  Assembly silos;
  // The silos are 9.6 across but only 9 apart, so neighbours run into each other and leave no gap.
  for (const float x : {-9.f, 0.f, 9.f}) silos.Column({x, 0, 0}, 4.8f, 4.8f, 30, kLimestone, 10);
  silos.Block({0, 30, 0}, {26, 3.5f, 4.5f}, kRust);
  silos.Block({-12, 0, 0}, {4, 39, 5}, kConcrete);
  return silos.Finish();
}

// Adds four sides and a lid, but no underside. Each side runs from one corner of the plan to the
// next, the remainder bringing the last back to the first, and the same corner order keeps all
// four facing the same way round.
void AddContainer(Building& stack, Vec3 base, Color color, Vec3 size = kContainerSize) {
  const Polygon plan = Plan(size.XZ(), base.XZ());
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 from = plan[i], to = plan[(i + 1) % 4];
    const float top = base.y + size.y;
    stack.Roofing(FromXZ(to, base.y), FromXZ(to, top), FromXZ(from, top), FromXZ(from, base.y), color);
  }
  stack.Cap(plan, base.y + size.y, color.Shaded(0.9f));
}

MeshBuilder Containers(int columns, int layers, std::string_view seed) {
  // The seed is the object's name. The catalogue runs this once for the drawn mesh and once for
  // the hit mesh, and both must make the same draws in the same order for the offsets to match.
  Random random = RandomFor(seed);
  Building stack(Facade::kWorks, 0);
  for (int column = 0; column < columns; ++column) {
    for (int layer = 0; layer < layers; ++layer) {
      // Centres the row on x = 0: three columns stand at -2.7, 0 and 2.7, two at -1.35 and 1.35.
      // Containers are 2.5 wide, which leaves 0.2 between them.
      const Vec3 base{(column - (columns - 1) / 2.f) * 2.7f, layer * kContainerSize.y, random.Range(-0.15f, 0.15f)};
      AddContainer(stack, base, random.Pick(kContainerColors));
    }
  }
  return stack.Finish();
}

/// A gantry whose boom reaches out along +z; a lorry fits between its legs.
MeshBuilder Crane(Color paint) {
  constexpr float kDeck = 30;
  Assembly crane;
  for (const float x : {-8.f, 8.f}) {
    for (const float z : {-9.f, 9.f}) {
      crane.Bar({x, 0, z}, {x, kDeck, z}, 1.4f, paint);
      crane.Block({x, 0, z}, {4.5f, 1.6f, 1.8f}, kIron);
    }
    crane.Bar({x, 13, -9}, {x, 13, 9}, 1.2f, paint);
    crane.Bar({x, 13, -9}, {x, kDeck, 9}, 0.8f, paint);
    crane.Bar({x, kDeck, 9}, {0, 50, 6}, 0.9f, paint);
  }
  for (const float z : {-9.f, 9.f}) crane.Add(Box({17.4f, 1.6f, 1.4f}), paint, {0, kDeck, z});
  // Centred at z = 14, the boom runs from -23 to 51. Its top is at 31.8 + 1 = 32.8, which is where
  // the stays from the peak come down.
  crane.Add(Box({3.5f, 2, 74}), kChalk, {0, kDeck + 1.8f, 14});
  for (const float z : {-21.f, 30.f, 48.f}) crane.Bar({0, 50, 6}, {0, kDeck + 2.8f, z}, 0.4f, kChalk);
  crane.Add(Box({7, 4.5f, 10}), paint, {0, kDeck + 5, -12});
  crane.Add(Box({3, 2.8f, 4}), kDarkGlass, {0, kDeck - 0.6f, 24});
  crane.Bar({0, kDeck, 29}, {0, 21, 29}, 0.25f, kIron);
  crane.Add(Box({12, 0.7f, 2.4f}), kYellow, {0, 21, 29});
  return crane.Finish();
}

/// A deck's outline with the bow towards +z.
Polygon Waterplane(float beam, float length) {
  // Nine corners from the stern along -x to the bow and back along +x. For a beam of 24 and a
  // length of 140 the full width holds from z = -52.5 to 35. Both outlines of a hull's Skin come
  // from here, so their corners match one for one.
  const float x = beam / 2, z = length / 2;
  return {{-x * 0.75f, -z},      {-x, -z * 0.75f}, {-x, z * 0.5f},  {-x * 0.6f, z * 0.82f}, {0, z},
          {x * 0.6f, z * 0.82f}, {x, z * 0.5f},    {x, -z * 0.75f}, {x * 0.75f, -z}};
}

MeshBuilder Freighter() {
  constexpr float kDeck = 9;
  Random random = RandomFor("Freighter");
  Building ship(Facade::kWorks, 0);
  ship.Skin(Waterplane(20, 128), -1, Waterplane(21, 131), 1.6f, kRed);
  // Starts from the outline and height at which the red part ended, so the two meet without a gap.
  ship.Skin(Waterplane(21, 131), 1.6f, Waterplane(24, 140), kDeck, kNavy);
  ship.Cap(Waterplane(24, 140), kDeck, kRust);
  const Polygon house = Plan({19, 10}, {0, -52});
  ship.FlatRoof(house, ship.Storeys(house, kDeck, 5, Color::kWhite), kChalk, kChalk);
  ship.Column({0, kDeck, -62}, 3, 2.4f, 21, kOrange, 8);
  for (int row = 0; row < 6; ++row) {
    for (const float x : {-6.6f, 0.f, 6.6f}) {
      // The number of layers is drawn once per pile, in the loop's initialiser, before that pile's
      // colours.
      for (int layer = 0, layers = random.RangeInt(1, 4); layer < layers; ++layer) {
        // Rows are 13 apart for containers 12 long. They reach from z = -42, clear of the house's
        // front at -47, to 35, where the deck begins to narrow.
        AddContainer(ship, {x, kDeck + layer * 2.8f, row * 13.f - 36}, random.Pick(kContainerColors), {6.3f, 2.8f, 12});
      }
    }
  }
  return ship.Finish();
}

MeshBuilder Yacht(Color hull) {
  Assembly yacht;
  yacht.Skin(Waterplane(2.6f, 9), -0.3f, Waterplane(3.5f, 11), 1, hull);
  yacht.Cap(Waterplane(3.5f, 11), 1, kWood.Shaded(1.2f));
  yacht.Block({0, 1, -0.5f}, {2, 0.7f, 3.6f}, kChalk);
  yacht.Bar({0, 1, 1}, {0, 14, 1}, 0.14f, kChrome);
  MeshBuilder sails;
  sails.AddTriangle({0, 2.2f, 0.9f}, {0, 13.6f, 0.9f}, {1, 2.4f, -4.4f});
  sails.AddTriangle({0, 1.4f, 5.3f}, {0, 12, 1.1f}, {1, 1.8f, 1});
  yacht.Add(sails, kChalk);
  // The sails are single triangles without thickness, so a flipped copy makes them visible from
  // the other side.
  yacht.Add(sails.Flip(), kChalk);
  return yacht.Finish();
}

MeshBuilder Bollard() {
  Assembly bollard;
  // Pairs of radius and height turned about the upright axis in six sides; the last radius of 0
  // closes the top.
  bollard.Add(Lathe(std::array<Vec2, 4>{{{0.28f, 0}, {0.2f, 0.45f}, {0.36f, 0.6f}, {0, 0.72f}}}, 6), kIron);
  return bollard.Finish();
}

MeshBuilder Crate() {
  Assembly crate;
  crate.Block({}, {1.1f, 1.1f, 1.1f}, kWood);
  for (const float y : {0.f, 0.97f}) crate.Block({0, y, 0}, {1.18f, 0.16f, 1.18f}, kWood.Shaded(0.75f));
  return crate.Finish();
}

MeshBuilder Drum() {
  Assembly drum;
  drum.Column({}, 0.32f, 0.32f, 0.95f, kBlue, 8);
  drum.Column({0, 0.35f, 0}, 0.335f, 0.335f, 0.25f, kChalk, 8);
  return drum.Finish();
}

}  // namespace

void AddHarbourObjects(Catalogue& catalogue) {
  const auto shed = [&](std::string name, Vec2 size, int ridges, Color wall, Color roof) {
    // The size stops at the eaves, and the roofs above it are given as jutting boxes. The builder
    // captures by copy, because it runs after these parameters are gone.
    catalogue.push_back({std::move(name), kBuilding, Solid::kBox, FromXZ(size, ShedEaves()), 800,
                         [=] { return Shed(size, ridges, wall, roof); }, roof});
    catalogue.back().jutting = ShedRoofs(size, ridges);
  };
  shed("ShedBlue", {44.8f, 30}, 3, Color::Hex(0x6f9cc4), kChrome);
  shed("ShedRust", {25.6f, 34}, 1, Color::Hex(0xc07858), kSteel);
  shed("ShedGreen", {32, 28}, 2, Color::Hex(0x7fae94), kConcrete);
  shed("ShedWhite", {38.4f, 32}, 2, kChalk, kBrick);
  // Each box lies a little along or back from its neighbours, out of a plain box's line: they collide as drawn.
  const auto stack = [&](const std::string& name, int columns, int layers) {
    // Both builders hold their own copy of the name, which Containers needs as its seed when they
    // run later. The width counts the gaps between columns but not one after the last: 3 * 2.7 -
    // 0.2 = 7.9.
    catalogue.push_back({name,
                         kFixture,
                         Solid::kMesh,
                         {columns * 2.7f - 0.2f, layers * kContainerSize.y, kContainerSize.z},
                         260 + 50.f * layers,
                         [=] { return Containers(columns, layers, name); },
                         kContainerColors[(columns + layers) % 4],
                         {},
                         // Its own boxes, which the ground's shade under it follows as under a box.
                         [=] { return Containers(columns, layers, name); }});
  };
  stack("Container", 1, 1);
  stack("ContainersLow", 3, 1);
  stack("ContainersTwo", 3, 2);
  stack("ContainersThree", 3, 3);
  stack("ContainersHigh", 2, 4);
  // The factory's size repeats kFactoryPlan and kFactoryRoof as plain numbers, so it has to be
  // changed along with them.
  catalogue.insert(catalogue.end(),
                   {
                       {"Factory", kBuilding, Solid::kBox, {38.4f, 14, 24}, 1300, Factory, kGranite},
                       {"Tank", kBuilding, Solid::kMesh, {22, 12, 22}, 900, Tank, kChalk},
                       {"Silos", kBuilding, Solid::kMesh, {28, 33, 10}, 1400, Silos, kLimestone},
                       {"CraneRed", kBuilding, Solid::kMesh, {20, 50, 20}, 1900, [] { return Crane(kRed); }, kRed},
                       {"CraneBlue", kBuilding, Solid::kMesh, {20, 50, 20}, 1900, [] { return Crane(kBlue); }, kBlue},
                       {"Freighter", kBuilding, Solid::kMesh, {24, 20, 140}, 1900, Freighter, kRust},
                       {"YachtWhite", kBoat, Solid::kNone, {3.5f, 14, 11}, 600, [] { return Yacht(kChalk); }},
                       {"YachtNavy", kBoat, Solid::kNone, {3.5f, 14, 11}, 600, [] { return Yacht(kNavy); }},
                       {"Bollard", kFixture, Solid::kMesh, {0.5f, 0.7f, 0.5f}, 80, Bollard},
                       {"Crate", kBreakable, Solid::kBox, {1.15f, 1.1f, 1.15f}, 90, Crate},
                       {"Drum", kBreakable, Solid::kBox, {0.6f, 0.95f, 0.6f}, 80, Drum},
                   });
  // Steel rings under a heel and sparks under a shot; the sheds, the factory and the silos are walls of stone.
  for (ObjectType& type : catalogue) {
    // The loop goes over the whole catalogue, including entries that were there before this call,
    // and matches by name; a renamed object loses its surface here.
    if (type.name == "Crate") type.surface = "Wood";
    if (type.name == "Factory") {
      type.jutting = PitchedRoofBounds(kFactoryHoist, kHoistEaves, kHoistRise, 0);
      type.jutting.push_back(FlatRoofBounds(Plan(kFactoryPlan), kFactoryRoof));
      // One box for the whole chimney, as wide as its foot and as tall as its five bands together.
      type.jutting.push_back(ColumnBounds(kFactoryChimney, kChimneyRadius, 5 * kChimneyBand));
    }
    if (type.name.starts_with("Container") || type.name.starts_with("Crane") || type.name == "Tank" ||
        type.name == "Freighter" || type.name == "Bollard")
      type.surface = "Metal";
  }
}

}  // namespace kestro::bake
