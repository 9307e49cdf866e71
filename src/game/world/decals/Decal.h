#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/world/map/MapProData.h"

namespace kestro {

class DecalData;

/// A picture laid over the static world.
// TODO(decals): the record and the drawing.
class Decal : public Component, public MapProData {
 public:
  Ref<DecalData> data;

  /// A strip's spline points; none for any other record.
  static std::vector<Vec3> GetViewLinesFromData(std::span<const uint8_t> /*record*/) { return {}; }
  std::vector<uint8_t> SaveIt() const override { return {}; }
  void LoadIt(std::span<const uint8_t> /*record*/) override {}
};

}  // namespace kestro
