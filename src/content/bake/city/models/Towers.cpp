// Downtown's skyline.
#include <algorithm>
#include <iterator>

#include "content/bake/city/models/Assembly.h"
#include "content/bake/city/models/Catalogue.h"

namespace kestro::bake {
namespace {

using namespace palette;
using enum Facade;

// The ground floor's height in metres. `Height`, `ForEachTier` and `Build` all start stacking
// tiers from it, so the catalogue's size, the boxes and the mesh agree only while they share this
// value.
constexpr float kLobbyHeight = 5.4f;

enum class Crown { kPlant, kMast, kPyramid, kSpire, kSlant, kHelipad };

// A tier with no storeys is an unused slot. `ForEachTier` stops at the first one, so a tower's
// used tiers have to come first in its array, with no gap between them.
struct Tier {
  int storeys = 0;
  float width = 0;  ///< Metres.
};

struct Tower {
  std::string_view name;
  Facade facade;
  Color tint;
  float chamfer;  ///< As a share of a tier's width.
  Crown crown;
  std::array<Tier, 4> tiers;  ///< From the podium up.
  bool has_piers = false;

  // This reaches the top roof only: the crown is left out and goes into the catalogue through
  // `Jutting`. Unused slots add nothing.
  float Height() const {
    float height = kLobbyHeight;
    for (const Tier& tier : tiers) height += tier.storeys * kStoreyHeight;
    return height;
  }
};

constexpr Color kAzure = Color::Hex(0xc4e2ff), kJade = Color::Hex(0xa8eed8), kBronze = Color::Hex(0xffb890),
                kInk = Color::Hex(0x7484a8);

// A tower's place in this table is its variant, which decides between shops and a lobby and is
// handed to `Building`. Putting a row in before others shifts them: TowerRibbon is 0 and has
// shops, but as 1 it would get a lobby.
constexpr Tower kTowers[] = {
    {"TowerRibbon", kOffice, kChalk, 0, Crown::kPlant, {{{12, 28.8f}}}},
    {"TowerSandstone", kStone, kSandstone, 0, Crown::kPlant, {{{8, 32}, {4, 25.6f}, {3, 16}}}},
    {"TowerJade", kGlass, kJade, 0.2f, Crown::kHelipad, {{{2, 32}, {16, 28}}}},
    {"TowerTerracotta", kOffice, Color::Hex(0xe09c78), 0, Crown::kMast, {{{2, 32}, {16, 25.6f}}}, true},
    {"TowerInk", kGlass, kInk, 0, Crown::kPlant, {{{2, 32}, {24, 25.6f}}}, true},
    {"TowerCopperTop", kStone, kLimestone, 0, Crown::kPyramid, {{{8, 32}, {12, 25.6f}, {6, 19.2f}}}},
    {"TowerSlant", kGlass, kAzure, 0, Crown::kSlant, {{{3, 32}, {28, 25.6f}}}},
    {"TowerBronze", kGlass, kBronze, 0.29f, Crown::kMast, {{{2, 32}, {24, 30}, {8, 23}}}},
    {"TowerWhite", kOffice, Color::kWhite, 0.14f, Crown::kHelipad, {{{3, 32}, {32, 28}}}},
    {"TowerEmpress", kStone, kCream, 0, Crown::kSpire, {{{8, 38.4f}, {24, 28.8f}, {12, 22.4f}, {4, 12.8f}}}},
    {"TowerNeedle", kGlass, Color::kWhite, 0.25f, Crown::kSpire, {{{3, 41.6f}, {32, 36}, {20, 28}, {8, 19}}}},
    // Offices with lobbies, that stand in at a corner for the one tower of their width with shops.
    {"TowerLinen", kStone, kLimestone, 0, Crown::kMast, {{{13, 28.8f}}}},
};

// `plan`, `width` and `top` are those of the highest tier. `CrownBounds` repeats the measures used
// here, so a change to one needs the same change in the other.
void AddCrown(Building& building, Crown crown, const Polygon& plan, float width, float top, Color tint) {
  const Vec3 centre{0, top, 0};
  switch (crown) {
    case Crown::kMast:
      // The mast's foot is 4 m up, inside the 4.5 m block that the next case adds, so no gap shows
      // between them. Its tip is at top + 26.
      building.Column(centre + Vec3{2, 4, 0}, 0.5f, 0.1f, 22, kChalk, 4);
      [[fallthrough]];
    case Crown::kPlant:
      building.Block(centre, {width * 0.5f, 4.5f, width * 0.35f}, kConcrete);
      building.Block(centre + Vec3{-3, 0, width * 0.3f}, {5, 2.4f, 2.5f}, kSteel);
      break;
    case Crown::kPyramid:
      // An inset of width / 2 - 0.3 leaves a tip 0.6 m wide: for a 19.2 m tier, 9.3 m comes off
      // each side. The yellow column starts 1 m below that tip, which hides the open end.
      building.Skin(Inset(plan, 1), top + 0.8f, Inset(plan, width / 2 - 0.3f), top + 18, Color::Hex(0x62ab94));
      building.Column(centre + Vec3::kUp * 17, 0.5f, 0, 9, kYellow, 4);
      break;
    case Crown::kSpire:
      building.Column(centre, width * 0.4f, width * 0.12f, 14, kChrome, 8);
      building.Column(centre + Vec3::kUp * 14, width * 0.07f, 0.1f, 34, kChrome, 4);
      break;
    case Crown::kSlant: {
      const Color glass = tint * kSlate.Shaded(1.35f);
      const auto low = [&](int corner) { return FromXZ(plan[corner], top + 1); };
      const auto high = [&](int corner) { return FromXZ(plan[corner], top + 17); };
      // Corners 0 and 3 carry the high edge at top + 17, and corners 1 and 2 the low edge at top +
      // 1. This indexing needs a plan whose first four points are the tier's corners, as with a
      // chamfer of 0.
      building.Roofing(low(2), high(3), high(0), low(1), glass.Shaded(1.2f));
      building.Quad(low(0), high(0), high(3), low(3), glass);
      // Naming `high(0)` twice folds the quad into a triangle, as the side wall runs down to
      // nothing at the low edge. The wall at corner 3 does the same.
      building.Quad(low(1), high(0), high(0), low(0), glass);
      building.Quad(low(3), high(3), high(3), low(2), glass);
      break;
    }
    case Crown::kHelipad:
      // The column flares upwards, from a quarter of the width to 0.4 of it. The green disc lies
      // 0.2 m above the deck, clear of its surface.
      building.Column(centre, width * 0.25f, width * 0.4f, 4, kSteel, 10);
      building.Cap(Circle({}, width * 0.25f, 10), top + 4.2f, kGreen);
      break;
  }
}

// The ground floor, the signs and the shop glass all ask this, so a tower never lists signs for
// shops it was not built with.
bool HasShops(int variant) { return variant % 3 == 0; }

/// Each tier's plan, from the podium up, with the height of its foot and its roof.
template <typename Visit>
void ForEachTier(const Tower& tower, Visit visit) {
  Polygon plan = Plan(Vec2::kOne * tower.tiers[0].width);
  float top = kLobbyHeight;
  for (bool is_podium = true; const Tier& tier : tower.tiers) {
    if (tier.storeys == 0) break;
    // The podium keeps its square corners, to match the ground floor and cornice under it. Above
    // it a chamfer is a share of that tier's own width: 28 m at 0.2 gives 5.6 m.
    if (!is_podium) plan = Plan(Vec2::kOne * tier.width, {}, tier.width * tower.chamfer);
    const float bottom = top;
    top += tier.storeys * kStoreyHeight;
    visit(plan, bottom, top, tier, is_podium);
    is_podium = false;
  }
}

constexpr float kLobbyCornice = 0.6f;           // Its depth, and how far it juts (m).
constexpr float kPierWidth = 2, kPierRise = 2;  // (m)

MeshBuilder Build(const Tower& tower, int variant) {
  Building building(tower.facade, variant);
  const Color trim = tower.facade == kGlass ? kChrome : tower.tint;
  const Polygon base = Plan(Vec2::kOne * tower.tiers[0].width);
  building.GroundFloor(base, kLobbyHeight, HasShops(variant) ? Building::Ground::kShops : Building::Ground::kEntrances);
  building.Cornice(base, kLobbyHeight - 0.3f, kLobbyCornice, kLobbyCornice, trim);
  Polygon plan = base;
  float top = kLobbyHeight, width = 0;
  // Tiers come from the bottom up, so after the last visit `plan`, `width` and `top` hold the
  // highest tier, which is what the crown needs.
  ForEachTier(tower, [&](const Polygon& tier_plan, float bottom, float tier_top, const Tier& tier, bool is_podium) {
    plan = tier_plan;
    width = tier.width;
    top = building.Storeys(plan, bottom, tier.storeys, tower.tint);
    building.FlatRoof(plan, top, trim);
    if (!tower.has_piers || is_podium) return;
    // A pier is centred on its corner, so half its width stands outside the wall. It starts at the
    // tier's foot and ends 2 m over its roof.
    for (const Vec2 corner : plan)
      building.Block(FromXZ(corner, bottom), {kPierWidth, tier_top - bottom + kPierRise, kPierWidth}, trim);
  });
  AddCrown(building, tower.crown, plan, width, top, tower.tint);
  return building.Finish();
}

/// What `AddCrown` stands on the top roof.
std::vector<Bounds> CrownBounds(Crown crown, const Polygon& plan, float width, float top) {
  const Vec3 centre{0, top, 0};
  switch (crown) {
    case Crown::kMast:
      return {BlockBounds(centre, {width * 0.5f, 4.5f, width * 0.35f}),
              BlockBounds(centre + Vec3{-3, 0, width * 0.3f}, {5, 2.4f, 2.5f}),
              ColumnBounds(centre + Vec3{2, 4, 0}, 0.5f, 22)};
    case Crown::kPlant:
      return {BlockBounds(centre, {width * 0.5f, 4.5f, width * 0.35f}),
              BlockBounds(centre + Vec3{-3, 0, width * 0.3f}, {5, 2.4f, 2.5f})};
    case Crown::kPyramid: {
      std::vector<Bounds> boxes = TaperBounds(PlanBounds(Inset(plan, 1), top + 0.8f, top + 0.8f),
                                              PlanBounds(Inset(plan, width / 2 - 0.3f), top + 18, top + 18), 4);
      boxes.push_back(ColumnBounds(centre + Vec3::kUp * 17, 0.5f, 9));
      return boxes;
    }
    case Crown::kSpire:
      // Each box takes the radius at the column's foot, where the taper is widest, for its full
      // height.
      return {ColumnBounds(centre, width * 0.4f, 14), ColumnBounds(centre + Vec3::kUp * 14, width * 0.07f, 34)};
    case Crown::kSlant: {
      // The glass rises from one side to the other: a box under its lower half, and one under its upper half alone.
      const auto middle = [&](int a, int b) { return (plan[a] + plan[b]) / 2; };
      const Polygon high = {middle(0, 1), plan[0], plan[3], middle(3, 2)};
      // Halfway along the slope the glass is at (1 + 17) / 2 = 9 m above the roof, which is where
      // the two boxes meet.
      return {PlanBounds(plan, top + 1, top + 9), PlanBounds(high, top + 9, top + 17)};
    }
    case Crown::kHelipad:
      // The box takes the wide upper radius and reaches 4.2 m, so that it holds the green disc as
      // well as the column.
      return {ColumnBounds(centre, width * 0.4f, 4.2f)};
  }
  return {};
}

/// The lobby's cornice and each tier's roof with its rim, which stand out of the podium's box or over it.
std::vector<Bounds> Jutting(const Tower& tower) {
  std::vector<Bounds> jutting = {
      CorniceBounds(Plan(Vec2::kOne * tower.tiers[0].width), kLobbyHeight - 0.3f, kLobbyCornice, kLobbyCornice)};
  Polygon plan;
  float top = 0, width = 0;
  ForEachTier(tower, [&](const Polygon& tier_plan, float, float tier_top, const Tier& tier, bool) {
    jutting.push_back(FlatRoofBounds(tier_plan, tier_top));
    plan = tier_plan, top = tier_top, width = tier.width;
  });
  // The piers at the top tier's corners stand out of its rim, and over it.
  if (tower.has_piers) jutting.back().Include(PlanBounds(Inset(plan, -kPierWidth / 2), top, top + kPierRise));
  // The crown's boxes have to come after the piers, whose step widens the last box in the list and
  // counts on that being the top tier's roof.
  std::ranges::copy(CrownBounds(tower.crown, plan, width, top), std::back_inserter(jutting));
  return jutting;
}

}  // namespace

void AddTowers(Catalogue& catalogue) {
  for (int variant = 0; const Tower& tower : kTowers) {
    // The build step runs with a reference to the tower, which stays valid because the table is
    // static. The variant is copied, since the loop goes on to change it.
    catalogue.push_back(
        {.name = std::string(tower.name),
         .kind = ObjectType::Kind::kBuilding,
         .size = {tower.tiers[0].width, tower.Height(), tower.tiers[0].width},
         .build = [&tower, variant] { return Build(tower, variant); },
         .map_color = kSteel,
         .signs = HasShops(variant)
                      ? Building::ShopSigns(tower.facade, variant, Plan(Vec2::kOne * tower.tiers[0].width))
                      : std::vector<std::string_view>{},
         .shop_glass = HasShops(variant) ? Building::ShopGlass(tower.facade, variant,
                                                               Plan(Vec2::kOne * tower.tiers[0].width), kLobbyHeight)
                                         : std::vector<Bounds>{},
         .jutting = Jutting(tower)});
    ++variant;
  }
}

}  // namespace kestro::bake
