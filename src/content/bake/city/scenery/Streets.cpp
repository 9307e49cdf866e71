// Dresses the streets: lamps, trees and small things along the kerbs, and the markings between them.
#include "content/bake/city/scenery/Dresser.h"

namespace kestro::bake {
namespace {

using Name = std::string_view;

// Shared by the kerb rows and the signposts at junctions, so that both stand in one line.
constexpr float kFromKerb = 0.95f;

/// What stands along a district's kerbs.
struct Verge {
  Name lamp;
  // Empty where the district has no street trees; DressKerb then leaves the spot bare.
  Name tree;
  std::vector<Name> clutter;
  float clutter_share = 0;  ///< Of the spots between lamps and trees.
  int lamp_every = 4;  ///< Spots from one lamp to the next, 2 or 4. Trees stand halfway, at most every fourth spot.
};

// A name listed twice takes two places in the draw: planters hold two of the six downtown.
// Districts that give no fifth value keep a lamp at every fourth spot.
Verge VergeOf(District district) {
  switch (district) {
    case District::kDowntown:
      return {"StreetLamp", "StreetTree", {"Bin", "Bench", "Hydrant", "Planter", "Planter", "ParkingSign"}, 0.8f};
    case District::kOldTown:
      return {"Lantern", "Cherry", {"Bin", "Bench", "Planter", "Planter"}, 0.6f};
    case District::kBrickQuarter:
      return {"StreetLamp", "Maple", {"Bin", "Hydrant", "Skip", "Bench", "ParkingSign"}, 0.6f};
    case District::kSuburb:
      return {"StreetLamp", "StreetTree", {"Bin", "Hydrant"}, 0.15f};
    case District::kHill:
      return {"Lantern", "Cypress", {"Hydrant"}, 0.05f};
    case District::kHarbour:
      return {"StreetLamp", "", {"Hydrant", "TrafficCone", "Drum"}, 0.2f};
    case District::kBeach:
      return {"StreetLamp", "Palm", {"Bin", "Bench", "Planter"}, 0.5f};
    case District::kPark:
      return {"Lantern", "StreetTree", {"Bin", "Bench"}, 0.4f};
    case District::kWater:  // A walk along the water, lit all the way.
      return {"Lantern", "Palm", {"Bin", "Bench", "Bench"}, 0.6f, 2};
    default:
      return {"StreetLamp", "", {"Bin"}, 0.03f};
  }
}

// With a lamp every 4 spots the row runs lamp, clutter, tree, clutter. With one every 2 it runs
// lamp, tree, lamp, clutter, so spots 1 and 5 go to trees and the speed limit and bus shelter
// below can't come up.
void DressKerb(Dresser& dresser, const Block& block, const Frontage& frontage) {
  constexpr float kClearOfCrossings = 7, kSpacing = 8.5f;
  const Road& road = dresser.plan.roads[frontage.road];
  const Verge verge = VergeOf(block.district);
  const Polyline line = frontage.kerb.Offset(kFromKerb);
  // Cutting 7 from both ends must leave something to dress, so a kerb line shorter than 15 stays
  // bare.
  if (line.Length() < 2 * kClearOfCrossings + 1) return;
  const bool is_fast = road.road_class != RoadClass::kStreet;
  // Lamp, clutter, tree, clutter, over and over.
  for (int index = 0;
       const Station& station : line.Slice(kClearOfCrossings, line.Length() - kClearOfCrossings).Stations(kSpacing)) {
    const float to_road = YawOf(station.direction) - 90;
    const int slot = index++;
    if (slot % verge.lamp_every == 0) {
      dresser.TryPut(is_fast ? "StreetLamp" : verge.lamp, station.point, to_road);
    } else if (road.is_bridge) {
      continue;
    } else if (slot % 4 == verge.lamp_every / 2) {
      if (!verge.tree.empty()) dresser.TryPlant(verge.tree, station.point, nullptr, 0.5f);
    } else if (is_fast && slot == 1 && dresser.random.Chance(0.4f)) {
      dresser.TryPut("SpeedLimit", station.point, to_road - 90);
    } else if (is_fast && slot == 5 && dresser.random.Chance(0.3f)) {
      dresser.TryPut("BusShelter", station.Beside(0.2f), to_road);
    } else if (dresser.random.Chance(verge.clutter_share)) {
      const Name type = dresser.random.Pick(verge.clutter);
      // Benches turn their backs to the road, and parking signs face along it like the speed
      // limits.
      dresser.TryPut(type, station.point, to_road + (type == "Bench" ? 180 : type == "ParkingSign" ? -90 : 0));
    }
  }
}

void DressMouth(Dresser& dresser, const Junction& junction, const Arm& arm) {
  constexpr float kCrossingDepth = 3.4f;
  const Road& road = dresser.plan.roads[arm.road];
  const float half_width = road.Profile().half_width;
  const Station crossing = dresser.plan.Crossing(arm);
  const float yaw = YawOf(crossing.direction);
  const bool is_street = road.road_class == RoadClass::kStreet;
  // The stripes stop 0.3 short of each kerb: a half width of 4 gives 7.4.
  dresser.Mark(is_street ? "Zebra" : "ZebraWide", crossing.point, yaw, {2 * half_width - 0.6f, kCrossingDepth});

  const Vec2 post = crossing.Beside(-half_width - kFromKerb) + crossing.direction * 2.8f;
  // Signals stand on the wider roads at junctions of four arms. Streets give way at every junction
  // of three; elsewhere only those running within about 45 degrees of the x axis do, so where two
  // streets cross squarely one of them keeps priority.
  if (!is_street && junction.arms.size() == 4)
    dresser.TryPut("Signal", post, yaw);
  else if (is_street && (junction.arms.size() == 3 || std::abs(crossing.direction.x) > 0.7f))
    dresser.TryPut("GiveWay", post, yaw);
}

void MarkLane(Dresser& dresser, const Lane& lane) {
  constexpr float kArrowFromEnd = 12;
  if (lane.path.Length() < 50) return;
  for (const int turn : lane.turns) {
    const Turn::Kind kind = dresser.plan.turns[turn].kind;
    // An arrow is needed only where drivers have a choice: several lanes on the road, several
    // turns from this lane, and a turn that isn't straight on.
    if (dresser.plan.roads[lane.road].Profile().lanes < 2 || lane.turns.size() < 2 || kind == Turn::Kind::kStraight)
      continue;
    const Station station = lane.path.At(lane.path.Length() - kArrowFromEnd);
    dresser.Mark(kind == Turn::Kind::kLeft ? "ArrowLeft" : "ArrowRight", station.point, YawOf(station.direction),
                 {2.2f, 5});
  }
  Random& random = dresser.random;
  // Marks keep 20 clear of the lane's end. On a lane of 100 the first falls between 10 and 50, and
  // the last before 80.
  for (float along = random.Range(10, 50); along < lane.path.Length() - 20; along += random.Range(40, 90)) {
    const Station station = lane.path.At(along);
    const bool is_manhole = random.Chance(0.5f);
    // Braces evaluate from left to right, so width is drawn before length whatever the compiler.
    const Vec2 size = is_manhole ? Vec2{0.9f, 0.9f} : Vec2{random.Range(1.4f, 2.4f), random.Range(2, 6)};
    dresser.Mark(is_manhole ? "Manhole" : "Repair", station.Beside(random.Range(-0.5f, 0.5f)), YawOf(station.direction),
                 size);
  }
}

void PlantMedian(Dresser& dresser, const Polyline& median) {
  for (int index = 0; const Station& station : median.Slice(4, median.Length() - 4).Stations(8)) {
    // Goes palm, rose bush, palm, bush, and then repeats.
    const Name type = index % 2 == 0 ? "Palm" : index % 4 == 1 ? "RoseBush" : "Bush";
    dresser.TryPlant(type, station.point);
    ++index;
  }
}

}  // namespace

// Crossings and signposts come before the kerb rows, so a lamp or bin can't take a sign's place;
// the row gives way instead.
void DressStreets(Dresser& dresser) {
  const StreetPlan& plan = dresser.plan;
  for (const Junction& junction : plan.junctions) {
    for (const Arm& arm : junction.arms) DressMouth(dresser, junction, arm);
  }
  for (const Block& block : plan.blocks) {
    for (const Frontage& frontage : block.frontages) DressKerb(dresser, block, frontage);
  }
  for (const Road& road : plan.roads) {
    if (const auto median = road.Median()) PlantMedian(dresser, *median);
  }
  for (const Lane& lane : plan.lanes) MarkLane(dresser, lane);
}

}  // namespace kestro::bake
