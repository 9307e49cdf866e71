#pragma once

#include <array>
#include <map>

#include "engine/math/Vector.h"

namespace kestro::bake {

/// Numbers positions from 0 up, so that vertices at one place can be told to belong together.
class PointIndex {
 public:
  uint32_t IdOf(Vec3 point) {
    const auto cell = [](float v) { return FloorToInt(v * kCellsPerMetre + kCellOffset); };
    const auto next = static_cast<uint32_t>(ids_.size());
    return ids_.try_emplace({cell(point.x), cell(point.y), cell(point.z)}, next).first->second;
  }

 private:
  static constexpr float kCellsPerMetre = 4000;
  /// Keeps round numbers, which modelled points favour, off the cells' borders.
  static constexpr float kCellOffset = 0.4637f;

  std::map<std::array<int, 3>, uint32_t> ids_;
};

}  // namespace kestro::bake
