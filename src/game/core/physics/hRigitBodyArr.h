#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class RigidBody;

/// A developer's list of the scene's active bodies, by state.
class hRigitBodyArr : public Component {
 public:
  std::vector<Ref<RigidBody>> all, sleep, active, kineatic;

  void UpdateList();
};

}  // namespace kestro
