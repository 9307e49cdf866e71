#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Hides a far character's blob shadow.
// TODO(probes): the culling; until then no template has a projector.
class ProjectorCulling : public Component {
 public:
  void Init() {}
};

}  // namespace kestro
