#pragma once

namespace kestro {

/// A power line.
// TODO(wires): the wires themselves.
class WireData {
 public:
  static void UpQuality() {}
};

}  // namespace kestro
