// The buildings that stand shoulder to shoulder along town streets, and the hotels by the beach.
#include <algorithm>
#include <array>
#include <iterator>

#include "content/bake/city/models/Assembly.h"
#include "content/bake/city/models/Catalogue.h"

namespace kestro::bake {
namespace {

using namespace palette;
using enum Building::Ground;
using enum Facade;

constexpr float kGroundFloor = 4.4f;
// A balcony's stone floor and the railing round it.
constexpr float kBalconyReach = 0.9f, kBalconySlab = 0.16f, kBalconyRail = 0.95f;
// An oriel stands this far out from the wall, and its storeys start this far above the ground
// floor, on top of the sloping corbel.
constexpr float kOrielReach = 1, kOrielCorbel = 0.5f;
// The slab is centred 0.4 m above a floor and is 1.1 m thick, so it runs from 0.15 m below the
// floor to 0.95 m above it, serving as both floor and parapet.
constexpr float kGalleryOverhang = 1.5f, kGallerySlab = 1.1f, kGalleryRise = 0.4f;

enum class Top { kGabled, kHipped, kMansard, kFlat, kWaterTank };
enum class Front { kPlain, kBalconies, kOriels, kGalleries };

struct TownHouse {
  std::string_view name;
  Facade facade;
  // Even in every row of the table. Awnings and balconies halve it with integer division, so an
  // odd count would leave a bay over.
  int bays;
  float depth;
  int storeys;  ///< Above the ground floor.
  Color tint;
  Building::Ground ground;
  Top top;
  Front front;

  Vec2 Size() const { return {bays * kBayWidth, depth}; }
  float Eaves() const { return kGroundFloor + storeys * kStoreyHeight; }
  Color Roofing() const {
    if (top == Top::kFlat || top == Top::kWaterTank) return kGranite;
    // Pitched roofs differ in shade by size: 3 storeys and 4 bays give 0.86 + 0.05 * (3 + 1) =
    // 1.06, while 2 storeys and 6 bays give 0.96. The same colour marks the house on the map.
    return top == Top::kMansard ? kSlate.Shaded(1.25f) : kTerracotta.Shaded(0.86f + 0.05f * (storeys + bays % 3));
  }
  /// The middle of a bay on the street front.
  Vec3 Bay(float bay, float height) const { return {(bay + 0.5f - bays / 2.f) * kBayWidth, height, depth / 2}; }
};

constexpr Color kRedBrick = Color::kWhite, kBrownBrick = Color::Hex(0xbfbcc0), kPaleBrick = Color::Hex(0xf0ffff);

// A house's place in this table is its variant. It decides which shop units have awnings and in
// what colour, so moving a row changes the look of those after it.
constexpr TownHouse kTownHouses[] = {
    {"OldTownPeach", kRender, 4, 13, 3, kPeach, kShops, Top::kGabled, Front::kBalconies},
    {"OldTownCream", kRender, 6, 13, 2, kCream, kShops, Top::kHipped, Front::kPlain},
    {"OldTownRose", kRender, 4, 13, 2, kRose, kEntrances, Top::kGabled, Front::kPlain},
    {"OldTownMint", kRender, 4, 13, 3, kMint, kShops, Top::kHipped, Front::kPlain},
    {"OldTownBlue", kRender, 4, 13, 4, kPowderBlue, kEntrances, Top::kGabled, Front::kBalconies},
    {"OldTownOchre", kRender, 6, 13, 3, kOchre, kShops, Top::kHipped, Front::kBalconies},
    {"OldTownChalk", kRender, 6, 13, 4, kChalk, kEntrances, Top::kMansard, Front::kOriels},
    {"OldTownCoral", kRender, 4, 13, 2, Color::Hex(0xe8906f), kShops, Top::kGabled, Front::kBalconies},
    {"TenementRed", kBrick, 6, 15, 4, kRedBrick, kShops, Top::kWaterTank, Front::kPlain},
    {"TenementBrown", kBrick, 6, 15, 5, kBrownBrick, kEntrances, Top::kFlat, Front::kOriels},
    {"TenementPale", kBrick, 8, 15, 4, kPaleBrick, kEntrances, Top::kMansard, Front::kBalconies},
    {"TenementLow", kBrick, 6, 15, 3, kBrownBrick, kShops, Top::kMansard, Front::kPlain},
    {"TenementTall", kBrick, 8, 15, 7, kRedBrick, kEntrances, Top::kWaterTank, Front::kBalconies},
    {"TenementStone", kStone, 6, 15, 5, kSandstone, kShops, Top::kFlat, Front::kOriels},
    {"ChambersLime", kStone, 8, 20, 7, kLimestone, kShops, Top::kMansard, Front::kPlain},
    {"ChambersSand", kStone, 6, 20, 9, kSandstone, kShops, Top::kWaterTank, Front::kOriels},
    {"ChambersGrey", kOffice, 8, 20, 6, kConcrete, kShops, Top::kFlat, Front::kPlain},
    {"ChambersBrick", kBrick, 6, 20, 8, kBrownBrick, kShops, Top::kFlat, Front::kPlain},
    {"HotelWhite", kOffice, 12, 16, 8, Color::kWhite, kEntrances, Top::kFlat, Front::kGalleries},
    {"HotelCoral", kOffice, 10, 16, 6, kPeach, kShops, Top::kFlat, Front::kGalleries},
    {"HotelMint", kRender, 8, 16, 5, kMint, kShops, Top::kFlat, Front::kGalleries},
    // Offices with lobbies, that stand in downtown for chambers whose shops would repeat their neighbours'.
    {"ChambersSlate", kStone, 8, 20, 8, kLimestone, kEntrances, Top::kFlat, Front::kPlain},
    {"ChambersUmber", kBrick, 6, 20, 7, kBrownBrick, kEntrances, Top::kMansard, Front::kOriels},
};

// Shops in an office front, such as ChambersGrey, have signs and glass but no awnings, so this is
// a narrower test than `kShops` alone.
bool HasAwnings(const TownHouse& house) { return house.ground == kShops && house.facade != kOffice; }

std::vector<Awning> Awnings(const TownHouse& house, int variant) {
  constexpr float kHalfWidth = 2.6f, kReach = 1.3f, kHeight = 3.15f, kDrop = 0.5f, kHem = 0.22f;
  std::vector<Awning> awnings;
  // A unit is two bays wide, and every second one gets an awning, starting from the variant's
  // parity. OldTownCream is variant 1 with 6 bays, so of units 0 to 2 only unit 1 has one, centred
  // at bay 2.5, the middle of the front.
  for (int unit = variant % 2; unit < house.bays / 2; unit += 2)
    awnings.push_back({house.Bay(unit * 2 + 0.5f, kHeight), kHalfWidth, {0, -kDrop, kReach}, kHem});
  return awnings;
}

void AddAwnings(Building& building, const TownHouse& house, int variant) {
  constexpr int kStripes = 5;
  // `unit` has to start and step just as it does in `Awnings`, because the list holds no unit
  // numbers and the cloth's colour depends on them.
  for (int unit = variant % 2; const Awning& awning : Awnings(house, variant)) {
    const Vec3 hinge = awning.hinge, out = awning.out, hem = Vec3::kDown * awning.hem;
    const Color cloth = kAccents[(variant + unit * 3) % std::size(kAccents)];
    for (int stripe = 0; stripe < kStripes; ++stripe) {
      // Five stripes share 5.2 m, so each is 1.04 m wide. Stripes 0, 2 and 4 take the cloth's
      // colour, which puts it at both ends.
      const Vec3 left =
          hinge + Vec3::kRight * Lerp(awning.half_width, -awning.half_width, static_cast<float>(stripe) / kStripes);
      const Vec3 right = left + Vec3::kLeft * (2 * awning.half_width / kStripes);
      const Color color = stripe % 2 ? kChalk : cloth;
      building.Quad(left + out, left, right, right + out, color);
      building.Quad(left + out + hem, left + out, right + out, right + out + hem, color);
    }
    const Vec3 side = Vec3::kRight * awning.half_width;
    // The underside has its corners in the opposite order to the stripes above, so it faces down.
    // The darker shade passes for shadow.
    building.Quad(hinge - side + out, hinge - side, hinge + side, hinge + side + out, cloth.Shaded(0.7f));
    unit += 2;
  }
}

/// A stone floor on the wall at `middle`, the foot of its front, behind an iron railing that the windows show through.
/// The rails and bars are flat, facing out, as a town house has few triangles to spare.
void AddBalcony(Building& building, Vec3 middle, float width) {
  constexpr float kReach = kBalconyReach, kSlab = kBalconySlab, kRail = kBalconyRail;
  constexpr float kBar = 0.035f, kBarsApart = 0.4f;
  constexpr int kMostBars = 15;
  // `middle` lies on the wall, so half the reach moves the origin to the centre of the slab. The
  // railing's positions below are measured from there.
  const Vec3 floor = middle + Vec3{0, 0, kReach / 2};
  building.Add(Box({width, kSlab, kReach}), kChalk, floor + Vec3{0, kSlab / 2, 0});
  // A bar of the railing, seen from outside along `out`.
  const auto bar = [&](Vec3 at, Vec3 out, float across, float high) {
    // The cross product gives the sideways direction for whichever way the bar faces, so one
    // corner order serves the front and both ends.
    const Vec3 left = Cross(Vec3::kUp, out) * (across / 2), up = Vec3::kUp * (high / 2), centre = floor + at;
    building.Quad(centre + left - up, centre + left + up, centre - left + up, centre - left - up, kIron);
  };
  const float rail = kSlab + kRail, post = kSlab + kRail / 2, front = kReach / 2;
  bar({0, rail, front}, Vec3::kForward, width, 2 * kBar);
  // One gap for each 0.4 m, up to 15: a 10 m balcony would have 25 and gets 15, spaced wider. The
  // lower limit of 1 keeps the division by `bars` in the loop from being by zero.
  const int bars = std::clamp(static_cast<int>(width / kBarsApart), 1, kMostBars);
  // The loop includes `bars` itself, so there is one more post than there are gaps, and both ends
  // have one.
  for (int i = 0; i <= bars; ++i) {
    const float x = Lerp(-width / 2 + kBar, width / 2 - kBar, static_cast<float>(i) / bars);
    bar({x, post, front}, Vec3::kForward, kBar, kRail);
  }
  for (const float side : {-1.f, 1.f}) {
    const Vec3 out = Vec3::kRight * side;
    bar({side * width / 2, rail, 0}, out, kReach, 2 * kBar);
    bar({side * width / 2, post, 0}, out, kBar, kRail);
  }
}

// Storey 0 is the first one above the ground floor.
float FloorOf(int storey) { return kGroundFloor + storey * kStoreyHeight; }

/// The storeys that have a balcony, and its middle and width.
template <typename Each>
void ForEachBalcony(const TownHouse& house, Each each) {
  // Starting from the parity puts the highest balcony at `storeys - 2`, so the top storey has
  // none: 4 storeys give 0 and 2, and 7 give 1, 3 and 5. Each is centred on the front and spans
  // half the bays, less 0.4 m.
  for (int storey = house.storeys % 2; storey < house.storeys; storey += 2)
    each(house.Bay(house.bays / 2.f - 0.5f, FloorOf(storey)), (house.bays / 2) * kBayWidth - 0.4f);
}

// The second bay from each end: 1 and 4 in a house of 6. Fewer than 4 bays would not give two
// separate oriels in this order.
constexpr std::array<float, 2> OrielBays(const TownHouse& house) { return {1.f, house.bays - 2.f}; }

void AddFront(Building& building, const TownHouse& house) {
  if (house.front == Front::kBalconies) {
    ForEachBalcony(house, [&](Vec3 middle, float width) { AddBalcony(building, middle, width); });
  } else if (house.front == Front::kOriels) {
    for (const float bay : OrielBays(house)) {
      // The plan is centred on the wall line and twice as deep as the reach, so half of it is
      // buried in the house and 1 m shows.
      const Polygon plan = Plan({kBayWidth, 2 * kOrielReach}, house.Bay(bay, 0).XZ());
      // The corbel widens from a sliver 0.2 m deep, just below the top of the ground floor, to the
      // oriel's full plan 0.5 m above it.
      building.Skin(Inset(plan, 0.9f), kGroundFloor - 0.1f, plan, kGroundFloor + kOrielCorbel, kLimestone);
      // With one storey fewer than the house, the oriel stops short of the eaves. `Storeys`
      // returns the height it reached, which is where the cap goes.
      building.Cap(plan, building.Storeys(plan, kGroundFloor + kOrielCorbel, house.storeys - 1, house.tint), kSlate);
    }
  } else if (house.front == Front::kGalleries) {
    for (int storey = 1; storey < house.storeys; ++storey) {
      // One box runs right through the house, so it shows as a gallery at the front and the back:
      // a depth of 16 m gives a 19 m slab. The width is 3 m less than the house, which keeps the
      // ends clear of the neighbours.
      building.Add(Box({house.Size().x - 2 * kGalleryOverhang, kGallerySlab, house.depth + 2 * kGalleryOverhang}),
                   kChalk, {0, FloorOf(storey) + kGalleryRise, 0});
    }
  }
}

/// What stands out of the house's box: its balconies, oriels or galleries.
std::vector<Bounds> Jutting(const TownHouse& house) {
  std::vector<Bounds> jutting;
  if (house.front == Front::kBalconies) {
    ForEachBalcony(house, [&](Vec3 middle, float width) {
      const Vec3 size{width, kBalconySlab + kBalconyRail, kBalconyReach};
      // `Around` takes a centre, while `middle` is the foot of the balcony at the wall, so it
      // moves up by half the height and out by half the reach.
      jutting.push_back(Bounds::Around(middle + Vec3{0, size.y / 2, size.z / 2}, size));
    });
  } else if (house.front == Front::kOriels) {
    // The same sum that `AddFront` builds by: the corbel's top plus one storey fewer than the
    // house has.
    const float top = kGroundFloor + kOrielCorbel + (house.storeys - 1) * kStoreyHeight;
    for (const float bay : OrielBays(house)) {
      const Vec3 wall = house.Bay(bay, 0);
      // Only the part in front of the wall is listed, as the buried half lies within the house's
      // own box.
      jutting.push_back(
          {{wall.x - kBayWidth / 2, kGroundFloor - 0.1f, wall.z}, {wall.x + kBayWidth / 2, top, wall.z + kOrielReach}});
    }
  } else if (house.front == Front::kGalleries) {
    for (int storey = 1; storey < house.storeys; ++storey) {
      jutting.push_back(
          Bounds::Around({0, FloorOf(storey) + kGalleryRise, 0},
                         {house.Size().x - 2 * kGalleryOverhang, kGallerySlab, house.depth + 2 * kGalleryOverhang}));
    }
  }
  return jutting;
}

constexpr float kMansardCornice = 0.6f, kMansardJut = 0.5f, kMansardRise = 3.8f, kMansardInset = 1.6f;  // (m)
constexpr float kPitchRise = 3.6f, kHips = 5;                                                           // (m)
constexpr float kTankRadius = 1.7f, kTankTop = 6.3f;                                                    // (m)
constexpr Vec3 kChimney{1.5f, 4.4f, 0.8f}, kMansardChimney{0.9f, 2.4f, 3}, kPlantRoom{4, 3.4f, 5}, kPlant{3, 1.9f, 2};

// Gabled and hipped roofs share one path in both `AddTop` and `RoofRim`. A length of 0 stands for
// plain gables.
float HipsOf(const TownHouse& house) { return house.top == Top::kHipped ? kHips : 0; }

/// Where a chimney, a plant room or a water tank stands on the roof, and its twin across the middle.
Vec3 RoofCorner(const TownHouse& house) { return {house.Size().x / 4, house.Eaves(), -house.depth / 6}; }

/// What the roof fills above the house's box: a flat roof's rim, the cornice under a mansard, the eaves of a pitched
/// roof, and what stands on them.
std::vector<Bounds> RoofRim(const TownHouse& house) {
  // Each branch here has its match in `AddTop`, with the same constants and corners. A piece added
  // to or moved on the roof has to change in both.
  const Polygon plan = Plan(house.Size());
  const float eaves = house.Eaves();
  const Vec3 corner = RoofCorner(house);
  std::vector<Bounds> boxes;
  if (house.top == Top::kGabled || house.top == Top::kHipped) {
    boxes = PitchedRoofBounds({{}, house.Size()}, eaves, kPitchRise, HipsOf(house));
    // The chimney stands at eaves height and goes up through the slope. At 4.4 m it ends 0.8 m
    // above the roof's rise of 3.6 m.
    boxes.push_back(BlockBounds(corner, kChimney));
  } else if (house.top == Top::kMansard) {
    boxes = TaperBounds(PlanBounds(plan, eaves + kMansardCornice, eaves + kMansardCornice),
                        PlanBounds(Inset(plan, kMansardInset), eaves + kMansardRise, eaves + kMansardRise), 2);
    boxes.push_back(CorniceBounds(plan, eaves, kMansardCornice, kMansardJut));
    for (const float side : {-1.f, 1.f})
      boxes.push_back(BlockBounds({corner.x * side, eaves + 3, corner.z}, kMansardChimney));
  } else {
    // The plant room takes the mirrored side, which leaves `corner` free for the tank or the
    // smaller plant.
    boxes = {FlatRoofBounds(plan, eaves), BlockBounds({-corner.x, eaves, corner.z}, kPlantRoom)};
    // One column from the roof up to the tank's tip takes in the iron stand too, as that is
    // narrower than the tank.
    boxes.push_back(house.top == Top::kWaterTank ? ColumnBounds(corner, kTankRadius, kTankTop)
                                                 : BlockBounds(corner, kPlant));
  }
  return boxes;
}

void AddTop(Building& building, const TownHouse& house) {
  const Polygon plan = Plan(house.Size());
  const float eaves = house.Eaves();
  const Vec3 corner = RoofCorner(house);
  if (house.top == Top::kGabled || house.top == Top::kHipped) {
    building.PitchedRoof({{}, house.Size()}, eaves, kPitchRise, HipsOf(house), house.Roofing(), house.tint);
    building.Block(corner, kChimney, house.tint.Shaded(0.9f));
  } else if (house.top == Top::kMansard) {
    const Polygon upper = Inset(plan, kMansardInset);
    building.Cornice(plan, eaves, kMansardCornice, kMansardJut, kLimestone);
    // `upper` is an inset of `plan`, so the same index is the same corner in both. Each pass joins
    // one side's lower and upper edges, and the modulo closes the ring from corner 3 to corner 0.
    for (size_t i = 0; i < 4; ++i) {
      const size_t next = (i + 1) % 4;
      building.Roofing(FromXZ(plan[next], eaves + kMansardCornice), FromXZ(upper[next], eaves + kMansardRise),
                       FromXZ(upper[i], eaves + kMansardRise), FromXZ(plan[i], eaves + kMansardCornice),
                       house.Roofing());
    }
    building.Cap(upper, eaves + kMansardRise, kSteel.Shaded(0.85f));
    // The chimneys start 3 m above the eaves, 0.8 m under the mansard's flat top, so their feet
    // are hidden, and they end 1.6 m above it.
    for (const float side : {-1.f, 1.f})
      building.Block({corner.x * side, eaves + 3, corner.z}, kMansardChimney, palette::kBrick);
  } else {
    building.FlatRoof(plan, eaves, house.front == Front::kGalleries ? kChalk : kLimestone);
    building.Block({-corner.x, eaves, corner.z}, kPlantRoom, kConcrete);
    // A plain flat roof is finished here. What follows is the water tank, which stands in the same
    // corner in place of the plant.
    if (house.top != Top::kWaterTank) return building.Block(corner, kPlant, kSteel);
    building.Block(corner, {1.8f, 2.4f, 1.8f}, kIron);
    // The points are radius and height. The outline starts and ends at radius 0, so the tank is
    // closed underneath and comes to a point on top. It begins at 2.4 m, just where the stand
    // ends.
    building.Add(Lathe(std::array<Vec2, 4>{{{0, 2.4f}, {kTankRadius, 2.4f}, {kTankRadius, 5.2f}, {0, kTankTop}}}, 7),
                 kBark.Shaded(1.3f), corner);
  }
}

MeshBuilder Build(const TownHouse& house, int variant) {
  Building building(house.facade, variant);
  const Polygon plan = Plan(house.Size());
  // Only brick houses carry their tint down to the street; the others keep an untinted ground
  // floor.
  building.GroundFloor(plan, kGroundFloor, house.ground, house.facade == kBrick ? house.tint : Color::kWhite);
  building.Cornice(plan, kGroundFloor - 0.2f, 0.4f, 0.2f, kLimestone);
  building.Storeys(plan, kGroundFloor, house.storeys, house.tint);
  // The catalogue lists awnings by the same test and variant, so its list matches the cloth built
  // here.
  if (HasAwnings(house)) AddAwnings(building, house, variant);
  AddFront(building, house);
  AddTop(building, house);
  return building.Finish();
}

}  // namespace

void AddTownHouses(Catalogue& catalogue) {
  for (int variant = 0; const TownHouse& house : kTownHouses) {
    // The list is made afresh for each house, because it is moved into the catalogue entry below.
    std::vector<Bounds> jutting = Jutting(house);
    std::ranges::copy(RoofRim(house), std::back_inserter(jutting));
    // The size stops at the eaves, so the roof and what stands on it are known only through
    // `jutting`. `build` holds a reference to a row of the static table and its own copy of the
    // variant.
    catalogue.push_back(
        {.name = std::string(house.name),
         .kind = ObjectType::Kind::kBuilding,
         .size = FromXZ(house.Size(), house.Eaves()),
         .build = [&house, variant] { return Build(house, variant); },
         .map_color = house.Roofing(),
         .signs = house.ground == kShops ? Building::ShopSigns(house.facade, variant, Plan(house.Size()))
                                         : std::vector<std::string_view>{},
         .shop_glass = house.ground == kShops
                           ? Building::ShopGlass(house.facade, variant, Plan(house.Size()), kGroundFloor)
                           : std::vector<Bounds>{},
         .awnings = HasAwnings(house) ? Awnings(house, variant) : std::vector<Awning>{},
         .jutting = std::move(jutting)});
    ++variant;
  }
}

}  // namespace kestro::bake
