#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

/// The scene's templates by bundle identifier. They stand in for the bundle files that the dependency list names.
class LinksToGUID : public Component {
 public:
  struct Link {
    std::string GUID;
    Ref<SceneObject> file;
  };

  static inline Ref<LinksToGUID> me;

  std::vector<Link> links;

  void WhenCreated() override;
};

/// Marks a linked template whose mesh casts the ground's shadow.
class ShadowCasterForGround : public Component {};

}  // namespace kestro
