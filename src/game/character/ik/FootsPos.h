#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// A place for a seated character's feet.
class FootsPos : public Component {
 public:
  enum class Type { Middle, Left, Right };

  Type type = Type::Middle;
  bool useRotation = false;
};

}  // namespace kestro
