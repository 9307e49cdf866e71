/*
 * Holds the island's hand-placed street lines and sorts positions into districts and shore
 * profiles. Small helpers turn control points into smoothed lines, one function per part of the
 * island appends its lines to a shared list, and `DrawStreets` returns that list for `BuildGraph`
 * to cut at its crossings. `DistrictAt` and `ShoreAt` work from fixed numbers and never look at
 * the streets, so moving a street may mean changing those numbers by hand.
 */
#include "content/bake/city/plan/Layout.h"

#include <algorithm>

#include "content/bake/city/plan/Terrain.h"
#include "engine/math/Random.h"

namespace kestro::bake {
namespace {

using enum RoadClass;
using Streets = std::vector<StreetLine>;

// Lengthens a straight street at both ends, so that it clearly crosses the streets it ends on
// instead of just touching them. `Eastwards` from -240 to 380 draws -248 to 388; the 8 m stubs
// become no road.
constexpr float kOvershoot = 8;

void Open(Streets& streets, const std::vector<Vec2>& controls, RoadClass road_class = kStreet) {
  streets.push_back({road_class, Polyline::Smoothed(controls, false)});
}
void Loop(Streets& streets, const std::vector<Vec2>& controls, RoadClass road_class = kStreet) {
  streets.push_back({road_class, Polyline::Smoothed(controls, true)});
}
void Northwards(Streets& streets, float x, float from, float to, RoadClass road_class = kStreet) {
  Open(streets, {{x, from - kOvershoot}, {x, to + kOvershoot}}, road_class);
}
void Eastwards(Streets& streets, float z, float from, float to, RoadClass road_class = kStreet) {
  Open(streets, {{from - kOvershoot, z}, {to + kOvershoot, z}}, road_class);
}

void DrawMainRoads(Streets& streets) {
  Loop(streets,
       {{470, 780},   {720, 760},  {900, 580},   {900, 300},   {900, -300},  {900, -560},  {720, -770},  {470, -780},
        {260, -790},  {20, -860},  {-280, -860}, {-520, -750}, {-770, -730}, {-960, -480}, {-915, -200}, {-920, 60},
        {-1010, 280}, {-950, 570}, {-720, 810},  {-440, 890},  {-220, 770},  {20, 770},    {240, 810}},
       kHighway);
  // Smoothing pulls this loop in to about 53.6 m (58 * cos 22.5°). The boulevards reach in to 50 -
  // 8 = 42 m: far enough to cross the loop, but not one another inside it.
  Loop(streets, Circle(kCircus, 58, 8));
  Eastwards(streets, 0, -1000, kCircus.x - 50, kBoulevard);
  Eastwards(streets, 0, kCircus.x + 50, 900, kBoulevard);
  Northwards(streets, kCircus.x, -900, -50, kBoulevard);
  Northwards(streets, kCircus.x, 50, 900, kBoulevard);
}

void DrawTownGrid(Streets& streets) {
  Open(streets, {{320, -900}, {380, -600}, {380, -300}, {380, 300}, {380, 600}, {310, 900}});
  Northwards(streets, 260, -540, 540);
  Northwards(streets, 140, -900, 900);
  Open(streets, {{-10, -900}, {20, -700}, {20, -400}, {20, 540}, {20, 900}});
  Northwards(streets, -240, -900, 900);
  for (const float z : {-260.f, -130.f, 260.f, 540.f}) Eastwards(streets, z, -240, 380);
  Eastwards(streets, 400, -240, 900);
  Open(streets, {{-250, 660}, {-100, 650}, {140, 660}, {380, 690}});
  Open(streets, {{-390, -660}, {-240, -700}, {20, -700}, {200, -660}, {380, -660}});
}

void DrawHarbour(Streets& streets) {
  // Faces the town's street at x = 380 across the channel, with `kChannelX` = 470 halfway.
  // `DistrictAt` repeats 380 and 560 as the limits of the water.
  Open(streets, {{650, -900}, {560, -600}, {560, -300}, {560, 300}, {560, 600}, {650, 900}});
  Northwards(streets, 730, -400, 400);
  for (const float z : {-200.f, 200.f}) Eastwards(streets, z, 560, 900);
}

void DrawSuburb(Streets& streets) {
  Open(streets, {{-980, -390}, {-820, -390}, {-660, -420}, {-560, -400}, {-400, -400}, {910, -400}});
  Open(streets, {{-900, -640}, {-770, -530}, {-560, -560}, {-380, -540}, {-240, -540}, {390, -540}});
  Open(streets, {{-960, -260}, {-780, -250}, {-640, -280}, {-510, -258}});
  Open(streets, {{-960, -130}, {-800, -120}, {-660, -145}, {-510, -128}});
  Open(streets, {{-550, -820}, {-520, -620}, {-520, -420}, {-520, 0}, {-520, 140}, {-545, 275}});
  Open(streets, {{-410, -860}, {-370, -640}, {-380, -390}});
  Open(streets, {{-670, -780}, {-630, -560}, {-680, -340}, {-640, -130}, {-660, 20}, {-680, 140}});
  Open(streets, {{-790, -410}, {-805, -280}, {-770, -130}, {-790, 20}, {-800, 150}});
  Open(streets, {{-1020, 120}, {-820, 140}, {-660, 110}, {-500, 130}, {-380, 130}, {-240, 130}, {390, 130}});
  Northwards(streets, -380, 0, 130);
}

void DrawHill(Streets& streets) {
  const auto around = [](float yaw, float radius) { return terrain::kSummit + Heading(yaw) * radius; };
  Loop(streets, Circle(terrain::kSummit, 66, 8));
  // The smoothed loop runs at about 214 m, not 222. Streets that meet it must therefore start
  // clearly inside or outside that: the climbs come from 235 m, the outer streets leave from 200
  // to 210 m.
  Loop(streets, Circle(terrain::kSummit, 222, 12));
  Open(streets, {around(212, 235), around(212, 165), around(180, 140), around(142, 135), around(140, 50)});
  Open(streets, {around(26, 235), around(26, 165), around(-6, 140), around(-44, 135), around(-46, 50)});
  Open(streets, {{-420, 420}, {-330, 400}, {-230, 400}});
  Open(streets, {around(262, 205), around(258, 300), around(262, 420)});
  Open(streets, {around(-8, 200), around(-6, 300), around(-14, 440)});
  Open(streets, {around(56, 210), {-340, 650}, {-230, 661}});
}

/// The shore from a bearing, as seen from the island's middle, to the next key's.
struct ShoreKey {
  float bearing;
  ShoreProfile profile;
};

using enum ShoreKind;
// Bearings must rise strictly, because `ShoreAt` searches them and divides by the gap between two
// keys. The keys at 0 and 360 carry the same profile, so that the shore has no jump due north.
constexpr ShoreKey kShore[] = {
    {0, {kRocks, 34, 12}},    {12, {kRocks, 48, 12}},   {17, {kQuay, 10, 0}},     {21, {kQuay, 0, 0}},
    {41, {kQuay, 0, 0}},      {45, {kRocks, 22, 9}},    {58, {kRocks, 30, 9}},    {63, {kQuay, 30, 0}},
    {67, {kQuay, 100, 0}},    {113, {kQuay, 100, 0}},   {117, {kRocks, 30, 0}},   {122, {kRocks, 28, 9}},
    {135, {kQuay, 16, 4}},    {139, {kQuay, 0, 0}},     {158, {kQuay, 0, 0}},     {161, {kBeach, 12, 10}},
    {168, {kBeach, 16, 80}},  {190, {kBeach, 16, 84}},  {212, {kBeach, 16, 110}}, {221, {kRocks, 40, 30}},
    {226, {kRocks, 110, 14}}, {229, {kRocks, 120, 14}}, {235, {kRocks, 36, 12}},  {255, {kBeach, 20, 24}},
    {262, {kBeach, 14, 60}},  {272, {kRocks, 26, 24}},  {285, {kRocks, 30, 12}},  {312, {kRocks, 56, 14}},
    {332, {kRocks, 24, 12}},  {346, {kRocks, 54, 12}},  {360, {kRocks, 34, 12}},
};

}  // namespace

std::vector<StreetLine> DrawStreets() {
  Streets streets;
  for (const auto draw : {DrawMainRoads, DrawTownGrid, DrawHarbour, DrawSuburb, DrawHill}) draw(streets);
  return streets;
}

// The first match wins, so the order matters: the water test means 380 to 560 only because larger
// x has already returned. Downtown reaches further north east of x = 140: (200, 300) is downtown,
// (0, 300) is brick quarter. `kCoast` never comes from here; `TraceBlock` sets it.
District DistrictAt(Vec2 point) {
  const auto [x, z] = point;
  if (x > 560) return z > 400 ? District::kPark : District::kHarbour;
  if (x > 380) return District::kWater;
  if (DistanceBetween(point, kCircus) < 20 || DistanceBetween(point, terrain::kSummit) < 20) return District::kPark;
  if (Rect{-520, -400, 280, 400}.Contains(point)) return District::kPark;
  if (z < -680 && x > -400) return District::kBeach;
  if (x < -240) return z > 130 ? District::kHill : District::kSuburb;
  if (x > kCircus.x && z > -260 && z < (x > 140 ? 400 : 260)) return District::kDowntown;
  return z < 0 ? District::kOldTown : District::kBrickQuarter;
}

ShoreProfile ShoreAt(Vec2 point) {
  // At 360 the search would run past the last key, so the cap keeps `next` inside the table. A
  // bearing of at least 0 does the same for `next[-1]`.
  const float bearing = Min(Wrap(YawOf(point), 360), 359.99f);
  const ShoreKey* next = std::ranges::upper_bound(kShore, bearing, {}, &ShoreKey::bearing);
  const ShoreProfile &from = next[-1].profile, &to = next->profile;
  const float t = SmoothStep(InverseLerp(next[-1].bearing, next->bearing, bearing));
  // Only the measures blend; the kind holds until the next key. Bearing 65 lies halfway between
  // the quays at 63 and 67, which gives a width of 65 m.
  ShoreProfile shore{from.kind, Lerp(from.width, to.width, t), Lerp(from.run, to.run, t)};
  if (shore.kind == kRocks) shore.width *= 0.75f + 0.5f * SmoothNoise(point / 45);
  return shore;
}

}  // namespace kestro::bake
