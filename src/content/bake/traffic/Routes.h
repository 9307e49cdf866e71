#pragma once

#include "game/ai/routes/WayPointsBinary.h"

namespace kestro::bake {

class Output;
struct StreetPlan;

inline constexpr const char* kCarRoutesPath = "Routes/Cars.bytes";
inline constexpr const char* kPedestrianRoutesPath = "Routes/Pedestrians.bytes";

/// One chain for each lane, forking at the junctions.
WayPointsBinary::Contents CarRoutes(const StreetPlan& plan);
/// One loop round each block.
WayPointsBinary::Contents PedestrianRoutes(const StreetPlan& plan);

void BakeRoutes(const Output& output);

}  // namespace kestro::bake
