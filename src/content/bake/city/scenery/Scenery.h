#pragma once

#include "content/bake/city/ObjectTypes.h"
#include "content/bake/city/Places.h"
#include "content/bake/city/ground/Surfaces.h"
#include "content/bake/city/plan/StreetPlan.h"

namespace kestro::bake {

struct Placement {
  const ObjectType* type = nullptr;
  Vec3 position;
  Vec3 euler;  ///< Degrees.
  Vec3 scale = Vec3::kOne;

  Footprint Ground() const { return {position.XZ(), Scale(type->size, scale).XZ(), euler.y}; }
};

/// A path, drive or yard, laid over a plot.
struct Patch {
  Polygon outline;
  Surface surface = Surface::kPaving;
  Color color;
  int layer = 1;  ///< Patches that overlap and differ need different layers.

  float Lift() const { return places::kKerbHeight + 0.014f * layer; }
};

/// Everything that stands or lies on the street plan.
struct Scenery {
  std::vector<Placement> placements;
  std::vector<Patch> patches;

  /// Worked out on first use, from any thread.
  static const Scenery& Island();
};

}  // namespace kestro::bake
