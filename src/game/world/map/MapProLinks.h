#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

/// Hands the map's types their templates directly, so that they load none. The map has to be read before it appears.
class MapProLinks : public Component {
 public:
  struct Link {
    std::string name;
    Ref<SceneObject> file;  ///< The template.
    std::string GUID;       ///< The type.
  };

  static inline Ref<MapProLinks> me;

  std::vector<Link> links;

  void WhenCreated() override;
};

}  // namespace kestro
