// The places that are laid out by hand: home, hospital, garages, landmarks, the stunt yard and the parks.
#include "content/bake/city/plan/Terrain.h"
#include "content/bake/city/scenery/Dresser.h"
#include "content/bake/toolkit/Palette.h"

namespace kestro::bake {
namespace {

using namespace palette;
using places::Place;

constexpr Color kYardAsphalt = Color::Hex(0x76777c), kGravel = Color::Hex(0xdcc9a4);

/// A frame at a named place, for offsets to its right and ahead.
Footprint Around(const Place& place) { return {place.position.XZ(), {}, place.yaw}; }

// Everything hangs off one frame, so moving or turning places::kHome carries the whole plot along.
// The offsets are right and ahead: the house stands 15 behind the named spot and the fence 4.5 in
// front of it.
void PlaceHome(Dresser& dresser) {
  const Footprint home = Around(places::kHome);
  dresser.Put("Home", home.At({0.9f, -15}), home.yaw);
  // Sizes are full widths, so this path spans -1 to 1 across and the drive below it spans 4.3 to
  // 8.9.
  dresser.Pave({home.At({0, -1.1f}), {2, 17.8f}, home.yaw}, Surface::kPaving, kLimestone, 2);
  dresser.Pave({home.At({6.6f, -0.7f}), {4.6f, 20.4f}, home.yaw}, Surface::kStone, kConcrete, 2);
  dresser.Put("Cherry", home.At({-10, -3}), 0);
  // The yaw is worked out from the offset, here -320 and -240 degrees, so neighbouring bushes
  // don't show the same side and no random number is spent on them.
  for (const float z : {-8.f, -6.f}) dresser.Put("RoseBush", home.At({-2.4f, z}), z * 40);
  dresser.Put("PostBox", home.At({1.6f, 4.2f}), home.yaw);
  // The two runs of pickets stop at -1.2 and start again at 9.3. The path and the drive both pass
  // through that gap, so widening either means moving the fence ends as well.
  dresser.Fence("PicketFence", Polyline({home.At({-13.2f, 4.5f}), home.At({-1.2f, 4.5f})}));
  dresser.Fence("PicketFence", Polyline({home.At({9.3f, 4.5f}), home.At({13.3f, 4.5f})}));
  for (const float x : {-13.4f, 13.4f}) dresser.Fence("Hedge", Polyline({home.At({x, -24}), home.At({x, 4})}));
  for (const float x : {-11.5f, -9.5f, -7.5f, -5.5f, -3.5f}) dresser.Put("RoseBush", home.At({x, 3.4f}), x * 40);
  dresser.Put("Bench", home.At({-5.4f, -9.2f}), home.yaw);
  dresser.Put("Maple", home.At({-10.5f, -17}), 0);
  // Against the hedge at the mouth of the side passage, which leaves 3 m clear from the house's corner.
  dresser.Put("Cypress", home.At({12.3f, -9.6f}), 0);
  dresser.Put("Bin", home.At({12.4f, -7.9f}), 0);
  // This covers the plot from 22 behind the spot to 4 ahead, and the next one takes over at 5,
  // beyond the fence.
  dresser.Reserve({home.At({0, -9}), {25, 26}, home.yaw});
  dresser.Reserve({home.At({0, 16}), {44, 22}, home.yaw});  // Nothing in the way of the first view.
}

void PlaceServices(Dresser& dresser) {
  const Footprint hospital = Around(places::kHospital);
  dresser.Put("Hospital", hospital.At({0, -28}), hospital.yaw);
  dresser.Pave({hospital.At({0, 0.5f}), {76, 25}, hospital.yaw}, Surface::kPaving, kPaving);
  // The row breaks between -16 and 16 to leave the front of the hospital open. Comparing floats
  // with == holds here because these whole numbers are stored exactly; a computed offset would
  // need a tolerance.
  for (const float x : {-32.f, -24.f, -16.f, 16.f, 24.f, 32.f}) {
    dresser.Put(std::abs(x) == 24 ? "Bench" : "Cherry", hospital.At({x, 4}), hospital.yaw);
  }
  dresser.Reserve({hospital.At({0, 16}), {24, 4}, hospital.yaw});

  for (const Place& place : places::kGarages) {
    const Footprint garage = Around(place);
    dresser.Put("Workshop", garage.At({0, -15}), garage.yaw);
    // PutAt takes a full position, so the sign can hang 6.3 up, where Put takes only a spot on the
    // ground.
    dresser.PutAt("SignGarage", FromXZ(garage.At({0, -8}), 6.3f), garage.yaw);
    dresser.Pave({garage.At({0, -8.4f}), {28, 32}, garage.yaw}, Surface::kAsphalt, kYardAsphalt);
    // The asphalt ends at 7.6 ahead and this strip begins at 7.55. They overlap by 0.05 and differ
    // in surface, so the strip needs layer 2.
    dresser.Pave({garage.At({0, 10}), {20, 4.9f}, garage.yaw}, Surface::kStone, kConcrete, 2);
    for (const float z : {-6.5f, -5.7f}) dresser.Put("Drum", garage.At({11, z}), 0);
  }

  const Footprint lot = Around(places::kCarLot);
  dresser.Put("Showroom", lot.At({0, -27}), lot.yaw);
  dresser.PutAt("SignCarLot", FromXZ(lot.At({0, -17}), 7.3f), lot.yaw);
  dresser.Pave({lot.At({0, -11}), {60, 55.9f}, lot.yaw}, Surface::kAsphalt, kYardAsphalt);
  dresser.Reserve({lot.At({0, 19}), {16, 8}, lot.yaw});
  // Two double rows of bays, each back to back, with an aisle between them.
  for (const float x : {-22.f, -10.5f, 10.5f, 22.f}) {
    // Bays are 5.5 deep and each pair is centred 5.5 apart, so their backs meet. The pairs cover
    // -14.75 to -3.75 and 2.25 to 13.25, which leaves an aisle 6 wide.
    for (const float z : {-12.f, 5.f}) {
      // The marks are raised to the height of a patch on the default layer, 0.014 above the kerb,
      // to lie on the asphalt and not beneath it.
      dresser.Mark("ParkingBays", lot.At({x, z}), lot.yaw, {11.6f, 5.5f}, Patch{}.Lift());
      dresser.Mark("ParkingBays", lot.At({x, z + 5.5f}), lot.yaw + 180, {11.6f, 5.5f}, Patch{}.Lift());
    }
  }
}

/// A closed track with red and white kerbs, and tyres on the outside.
void LayCircuit(Dresser& dresser, const Polyline& track) {
  constexpr float kWidth = 13, kKerbLength = 4;
  dresser.Path(track, kWidth, Surface::kAsphalt, kYardAsphalt);
  const std::vector<Station> stations = track.Stations(kKerbLength);
  // Each stone needs the station before it, so the count starts at 1, and a track with fewer than
  // two stations gets none.
  for (size_t i = 1; i < stations.size(); ++i) {
    const Station &from = stations[i - 1], &to = stations[i];
    // Both strips lie within the width of the track: -6.5 to -5.7 on one side and 5.7 to 6.5 on
    // the other.
    for (const float left : {-kWidth / 2, kWidth / 2 - 0.8f}) {
      const Polygon stone{from.Beside(left), to.Beside(left), to.Beside(left + 0.8f), from.Beside(left + 0.8f)};
      dresser.scenery.patches.push_back({stone, Surface::kPaint, i % 2 ? kRed : kChalk, 2});
    }
    // Tyres go only where the track turns by more than 2 between neighbouring stations, 4 beyond
    // its edge. They stand on the negative side, so the order of the control points decides which
    // side that is: reversing the track would move them across it.
    if (AngleBetween(from.direction, to.direction) > 2) dresser.TryPut("TyreStack", from.Beside(-kWidth / 2 - 4), 0);
  }
}

// Only the round yard, its ramps, cones and rings follow places::kStuntYard. The access strips,
// the track, the stands and the billboard have fixed coordinates and must be moved by hand if the
// place moves.
void PlaceStuntYard(Dresser& dresser) {
  const Vec2 middle = places::kStuntYard.position.XZ();
  dresser.scenery.patches.push_back({Circle(middle, 92, 32), Surface::kAsphalt, kYardAsphalt});
  // Reserved before the tyres and the scattered plants are tried, so that the drift ground stays
  // open. The ramps and cones belong inside it and use Put.
  dresser.Reserve({middle, {170, 170}});
  dresser.Pave({{730, 436}, {16, 49.6f}}, Surface::kAsphalt, kYardAsphalt);
  dresser.Pave({{603, 540}, {63.6f, 14}}, Surface::kAsphalt, kYardAsphalt);
  // Carries on from the end of the strip above, whose near edge is at x 571.2, to keep its mouth
  // open.
  dresser.Reserve({{566, 540}, {12, 16}});
  constexpr Vec2 kTrack[] = {{720, 435}, {590, 435}, {595, 560}, {625, 690}, {695, 715},
                             {725, 650}, {790, 645}, {850, 555}, {815, 510}, {875, 435}};
  LayCircuit(dresser, Polyline::Smoothed(kTrack, true));
  // The ramps stand in opposite pairs, a low one facing a high one across the yard: 20 with 200,
  // and 110 with 290.
  for (const float yaw : {20.f, 110.f, 200.f, 290.f}) {
    dresser.Put(yaw < 150 ? "RampLow" : "RampHigh", middle + Heading(yaw) * 73, yaw + 115);
  }
  for (const Vec2 spot : Circle(middle, 62, 28)) dresser.Put("CourseCone", spot, 0);
  // Rings to drift round inside the cones: a white one, and a red one in dashes.
  const Polygon inner = Circle(middle, 24, 48), outer = Circle(middle, 44, 64);
  // The remainder joins the last point to the first and closes the ring.
  for (size_t i = 0; i < inner.size(); ++i) {
    dresser.Path(Polyline({inner[i], inner[(i + 1) % inner.size()]}), 0.8f, Surface::kPaint, kChalk);
  }
  // Steps of two paint every other side, 32 dashes from 64 points. The number of points must stay
  // even, or the last dash would run into the first.
  for (size_t i = 0; i < outer.size(); i += 2) {
    dresser.Path(Polyline({outer[i], outer[(i + 1) % outer.size()]}), 1.f, Surface::kPaint, kRed);
  }
  for (const float x : {680.f, 780.f}) dresser.Put("Grandstand", {x, 419}, 0);
  dresser.Put("BillboardTyres", {712, 420}, 0);
  dresser.Scatter(dresser.BlockAt(middle).plot, std::array<std::string_view, 2>{"Palm", "Bush"}, 400, 7);
}

// Leaves the centre empty for the caller's own landmark. Benches stand on the diagonals and face
// inwards, lanterns stand midway between them, and the trees are 9 further out behind the benches.
void PlaceSquare(Dresser& dresser, const Footprint& square, std::string_view tree) {
  dresser.Pave(square, Surface::kPaving, kLimestone);
  for (const float yaw : {45.f, 135.f, 225.f, 315.f}) {
    dresser.Put("Bench", square.centre + Heading(yaw) * 14, yaw + 180);
    dresser.Put("Planter", square.centre + Heading(yaw + 14) * 14, 0);
    dresser.Put("Lantern", square.centre + Heading(yaw + 45) * 14, 0);
    dresser.Put(tree, square.centre + Heading(yaw) * 23, yaw);
  }
}

void PlaceBridges(Dresser& dresser) {
  dresser.PutAt("BridgePylon", {kChannelX, 0, 0}, 0);
  for (const Road& road : dresser.plan.roads) {
    // Boulevard bridges get no piers from this loop.
    if (!road.is_bridge || road.road_class == RoadClass::kBoulevard) continue;
    // Only the width is stretched, to span the carriageway and the pavements on both sides.
    const Vec3 scale{2 * (road.Profile().half_width + kPavementWidth), 1, 1};
    const std::vector<Station> spans = road.middle.Stations(32);
    // The first and last stations are passed over, so five stations give three piers. Writing i +
    // 1 < size, and not i < size - 1, keeps an empty list from wrapping round to a huge count.
    for (size_t i = 1; i + 1 < spans.size(); ++i)
      dresser.PutAt("BridgePier", FromXZ(spans[i].point), YawOf(spans[i].direction), scale);
  }
  for (const float z : {-620.f, -300.f, -230.f, -120.f, 150.f, 260.f, 330.f, 560.f}) {
    // Each yacht draws two numbers from the shared sequence, so adding or removing one changes
    // what everything dressed afterwards draws.
    const Vec3 mooring{kChannelX + dresser.random.Range(-55, 55), places::kSeaLevel, z};
    dresser.PutAt(z < 0 ? "YachtWhite" : "YachtNavy", mooring, dresser.random.Range(-50, 50));
  }
}

void LayGravel(Dresser& dresser, const Polyline& path, float width) {
  dresser.Path(path, width, Surface::kSand, kGravel);
}

void FurnishPath(Dresser& dresser, const Polyline& path, float width) {
  // The side changes after every two stations: a bench and a lantern on one side, then a bench and
  // a lantern on the other.
  for (int index = 0; const Station& station : path.Slice(8, path.Length() - 8).Stations(17)) {
    const float side = index % 4 < 2 ? 1.f : -1.f;
    const Vec2 spot = station.Beside(side * (width / 2 + 0.8f));
    // The index moves on here, after the side has been chosen from it. Even stations try a bench,
    // odd ones a lantern.
    if (index++ % 2) {
      dresser.TryPut("Lantern", spot, 0);
    } else if (dresser.TryPut("Bench", spot, YawOf(station.direction) - side * 90)) {
      // A bin comes only with a bench that found room.
      dresser.TryPut("Bin", spot + station.direction * 2, 0);
    }
  }
}

// The order matters. The middle is reserved before the paths are furnished, which keeps benches
// and lanterns off it; the lawns are reserved after that, so they hold back only the scattered
// plants.
void DressBigPark(Dresser& dresser) {
  constexpr Vec2 kMiddle{-380, -195};
  const auto loop = [&](std::initializer_list<Vec2> offsets) {
    std::vector<Vec2> controls;
    for (const Vec2 offset : offsets) controls.push_back(kMiddle + offset);
    return Polyline::Smoothed(controls, true);
  };
  const std::pair<Polyline, float> paths[] = {{Polyline({{-508.8f, kMiddle.y}, {-251.2f, kMiddle.y}}), 6},
                                              {Polyline({{kMiddle.x, -388.8f}, {kMiddle.x, -15.5f}}), 5},
                                              {loop({{0, 165},
                                                     {110, 130},
                                                     {70, 40},
                                                     {115, -60},
                                                     {90, -175},
                                                     {-30, -150},
                                                     {-115, -160},
                                                     {-80, -30},
                                                     {-115, 110}}),
                                               3.5f}};
  for (const auto& [path, width] : paths) LayGravel(dresser, path, width);
  dresser.scenery.patches.push_back({Circle(kMiddle, 28, 24), Surface::kPaving, kLimestone, 2});
  dresser.Reserve({kMiddle, {52, 52}});
  dresser.Put("Fountain", kMiddle, 0);
  for (const Vec2 spot : Circle(kMiddle, 22, 8)) dresser.Put("Bench", spot, YawOf(kMiddle - spot));
  for (const Vec2 spot : Circle(kMiddle, 31, 16)) dresser.Put("RoseBush", spot, spot.x * 90, Vec3::kOne * 1.6f);
  dresser.Put("Bandstand", kMiddle + Vec2{-42, 78}, 0);
  dresser.Put("RampLow", kMiddle + Vec2{40, -90}, 0);
  for (const auto& [path, width] : paths) FurnishPath(dresser, path, width);
  for (const Station& station : paths[0].first.Stations(14)) {
    // Leaves out the trees along roughly the first 59 of the path's 257.6.
    if (station.point.x < -450) continue;  // They would hide the towers from home.
    for (const float side : {-11.f, 11.f}) dresser.TryPlant("Cherry", station.Beside(side), nullptr, 1.5f);
  }
  // Open lawns, and the view from home to the towers.
  dresser.Reserve({kMiddle, {260, 50}});
  dresser.Reserve({kMiddle + Vec2{-75, 25}, {100, 70}});
  // This lawn surrounds the bandstand, and the next one surrounds the ramp.
  dresser.Reserve({kMiddle + Vec2{-40, 70}, {60, 80}});
  dresser.Reserve({kMiddle + Vec2{40, -70}, {36, 140}});

  const Polygon& plot = dresser.BlockAt(kMiddle).plot;
  for (const Frontage& frontage : dresser.BlockAt(kMiddle).frontages)
    dresser.Fence("Hedge", frontage.plot_line.Offset(0.7f));
  // Groves go first, then single trees, then bushes, so the largest have the first choice of
  // ground and the small ones fill what is left.
  dresser.Scatter(plot, std::array<std::string_view, 1>{"OakGrove"}, 250, 0);
  dresser.Scatter(plot, std::array<std::string_view, 5>{"Oak", "Oak", "Maple", "StreetTree", "Pine"}, 260, 3);
  dresser.Scatter(plot, std::array<std::string_view, 3>{"Bush", "Bush", "RoseBush"}, 260, 0.5f);
}

/// A small round park about a landmark.
void DressRoundel(Dresser& dresser, Vec2 middle, std::string_view landmark, std::string_view tree, float radius) {
  // The two strips cross in the middle on one layer, which is fine because they are alike.
  for (const float yaw : {0.f, 90.f}) {
    dresser.Pave({middle, {6, 2 * radius}, yaw}, Surface::kPaving, kLimestone);
  }
  dresser.scenery.patches.push_back({Circle(middle, 26, 24), Surface::kPaving, kLimestone, 2});
  dresser.Put(landmark, middle, 0);
  for (const Vec2 spot : Circle(middle, 24, 8)) dresser.Put("Bench", spot, YawOf(middle - spot));
  for (const Vec2 spot : Circle(middle, 25, 4)) dresser.Put("Lantern", spot, 0);
  for (const Vec2 spot : Circle(middle, 28, 32)) dresser.TryPlant("RoseBush", spot);
  // The trees stand 6 inside the ends of the paths, at 36.3 for a radius of 42.3. The radius must
  // stay well above 34, or they would close in on the roses at 28.
  for (const Vec2 spot : Circle(middle, radius - 6, 12)) dresser.TryPlant(tree, spot);
}

}  // namespace

void PlaceLandmarks(Dresser& dresser) {
  PlaceHome(dresser);
  PlaceServices(dresser);
  PlaceStuntYard(dresser);
  PlaceBridges(dresser);
  dresser.Put("TowerNeedle", {200, 62}, 0);
  dresser.Put("TowerEmpress", {84, -62}, 0);
  PlaceSquare(dresser, {{339, -44}, {58, 56}}, "Cherry");
  // Fills the centre that PlaceSquare left free, as the clock tower does below.
  dresser.Put("Fountain", {339, -44}, 0);
  PlaceSquare(dresser, {{99, -499}, {58, 58}}, "StreetTree");
  dresser.Put("ClockTower", {99, -499}, 0);
}

void DressParks(Dresser& dresser) {
  DressBigPark(dresser);
  DressRoundel(dresser, kCircus, "Monument", "Cypress", 42.3f);
  DressRoundel(dresser, terrain::kSummit, "ViewTower", "Cypress", 49.5f);
}

}  // namespace kestro::bake
