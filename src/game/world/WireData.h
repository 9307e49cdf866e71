#pragma once

namespace kestro {

/// A power line.
// TODO(world): the wires themselves.
class WireData {
 public:
  static void UpQuality() {}
};

}  // namespace kestro
