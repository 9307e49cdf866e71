#pragma once

namespace kestro::bake {

class MapWriter;

// Their types in the map.
inline constexpr const char* kParkingPlaceType = "SpawnCar";
inline constexpr const char* kIdlingPlaceType = "SpawnHuman";

/// Where cars may be parked, and where people may mill about.
void AddSpawnPlaces(MapWriter& map);

}  // namespace kestro::bake
