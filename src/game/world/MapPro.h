#pragma once

namespace kestro {

/// The city's placed objects.
// TODO(world): the map itself.
class MapPro {
 public:
  void UpdateObjectsDencity() {}
};

}  // namespace kestro
