#pragma once

#include "engine/scene/Component.h"

namespace kestro {

// TODO(streaming): the loader.
class MeshesLoader : public Component {
 public:
  void LoadIt() {}
};

}  // namespace kestro
