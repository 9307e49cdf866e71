#include "content/bake/traffic/SpawnPlaces.h"

#include <algorithm>

#include "content/bake/city/MapWriter.h"
#include "content/bake/city/plan/Terrain.h"
#include "content/bake/city/scenery/Scenery.h"
#include "content/bake/toolkit/Output.h"
#include "game/ai/spawn/SpawnCar.h"
#include "game/ai/spawn/SpawnHuman.h"

namespace kestro::bake {
namespace {

using enum SpawnPoint::SelectType;

/// Who parks in a district.
struct Parking {
  float share = 0.3f;                  ///< Of the bays that nothing stands in; half of these are filled at a time.
  uint8_t cheapest = 0, dearest = 50;  ///< Thousands of coins.
  SpawnPoint::SelectType sport = Any;
};

Parking ParkingIn(District district) {
  switch (district) {
    case District::kDowntown:
      return {0.55f, 16, 150};
    case District::kHill:
      return {0.15f, 30, 150};
    case District::kOldTown:
    case District::kBrickQuarter:
      return {0.55f, 0, 40};
    case District::kHarbour:
      return {.share = 0.2f, .sport = Ignore};
    default:
      return {};
  }
}

/// A newcomer's first drive is straight on along the kerb: a car parked there would be the first thing he hits.
bool IsAheadOfTheHomeCar(Vec2 bay) {
  constexpr float kAcross = 4;  // Either side of the home car's line: its own kerb, not the far side of the street.
  const places::Place& car = places::kHomeCar;
  const Vec2 ahead = (car.Rotation() * Vec3::kForward).XZ(), from_car = bay - car.position.XZ();
  const float along = Dot(from_car, ahead);
  return along > 0 && along < places::kHomeCarRunOut && std::abs(Cross(ahead, from_car)) < kAcross;
}

bool BlocksAnEntrance(Vec2 bay) {
  constexpr float kClearance = 25;
  const auto is_near = [&](const places::Place& place) {
    return DistanceBetween(place.position.XZ(), bay) < kClearance;
  };
  return std::ranges::any_of(places::kGarages, is_near) ||
         std::ranges::any_of(std::array{places::kHomeCar, places::kHospital, places::kCarLot}, is_near) ||
         IsAheadOfTheHomeCar(bay);
}

/// In a bend, traffic takes a car at the kerb for one in its way.
bool IsBesideStraight(const Road& road, const Station& bay) {
  constexpr float kSight = 14, kLeeway = 0.4f;
  const float from_middle = road.middle.DistanceTo(bay.point);
  return std::ranges::all_of(std::array{-kSight, kSight}, [&](float along) {
    return std::abs(road.middle.DistanceTo(bay.point + bay.direction * along) - from_middle) < kLeeway;
  });
}

bool IsOpenGround(const Footprint& room) {
  return std::ranges::none_of(Scenery::Island().placements, [&](const Placement& thing) {
    return thing.type->solid != ObjectType::Solid::kNone &&
           DistanceBetween(thing.position.XZ(), room.centre) < (thing.Ground().size + room.size).Length() &&
           thing.Ground().Overlaps(room);
  });
}

void AddParkingPlaces(MapWriter& map, const StreetPlan& plan) {
  // Half on the pavement, for traffic wanders by up to a metre and a half; the middle just clear of the kerb's edge,
  // for a car is set down along the ground's slope beneath its middle, and on the edge it would land askew and slide.
  constexpr float kOntoKerb = 1.25f;
  constexpr Vec2 kCarSize{2.1f, 5.4f};
  Random random = RandomFor("parking");
  for (const Road& road : plan.roads) {
    const Parking parking = ParkingIn(plan.blocks[road.right_block].district);
    SpawnCar rules;
    rules.minK = parking.cheapest;
    rules.maxK = parking.dearest;
    rules.sport = parking.sport;
    rules.kamaz = Ignore;  // Too long and too wide for a bay.
    for (const Station& bay : plan.ParkingPlaces(road)) {
      if (!random.Chance(parking.share) || BlocksAnEntrance(bay.point) || !IsBesideStraight(road, bay)) continue;
      const Footprint room{bay.Beside(kOntoKerb), kCarSize, YawOf(bay.direction)};
      if (!IsOpenGround(room)) continue;
      map.Add(kParkingPlaceType, {terrain::OnStreet(room.centre), Vec3::kOne, {0, room.yaw, 0}, rules.SaveIt()});
    }
  }
}

/// Idlers stray, so they are found well back from the streets: in the parks, and in the harbour's yards by day.
void AddIdlingPlaces(MapWriter& map, const StreetPlan& plan) {
  constexpr float kSpacing = 45, kFromPavement = 18;
  Random random = RandomFor("idlers");
  for (const Block& block : plan.blocks) {
    SpawnHuman rules;
    if (block.district == District::kHarbour) {
      rules.Worker = Only;
      rules.time = SpawnPoint::UseTime::Day_Only;
    } else if (block.district != District::kPark) {
      continue;
    }
    for (const Frontage& frontage : block.frontages) {
      for (float along = kSpacing / 2; along < frontage.plot_line.Length() - kFromPavement; along += kSpacing) {
        const Vec2 point = frontage.plot_line.At(along).Beside(kFromPavement);
        if (!Contains(block.plot, point) || !IsOpenGround({point, {3, 3}})) continue;
        map.Add(kIdlingPlaceType, {terrain::OnStreet(point) + Vec3::kUp * places::kKerbHeight,
                                   Vec3::kOne,
                                   {0, random.Range(0, 360), 0},
                                   rules.SaveIt()});
      }
    }
  }
}

}  // namespace

void AddSpawnPlaces(MapWriter& map) {
  // As large as something that is seen from 250 m, so that a place is loaded before it has to decide.
  MapWriter::Type type;
  type.faces = ObjectType{.range = 250}.FaceValues();
  map.AddType(kParkingPlaceType, type);
  map.AddType(kIdlingPlaceType, type);
  AddParkingPlaces(map, StreetPlan::Island());
  AddIdlingPlaces(map, StreetPlan::Island());
}

}  // namespace kestro::bake
