#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kestro {

/// A component that owns the data record of a map instance. The map only carries the bytes.
class MapProData {
 public:
  virtual ~MapProData() = default;

  virtual std::vector<uint8_t> SaveIt() const = 0;
  /// Called before the pooled object is activated at its place. It throws for a bad record, which the map reports.
  virtual void LoadIt(std::span<const uint8_t> data) = 0;
};

}  // namespace kestro
