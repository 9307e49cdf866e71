#pragma once

#include "game/character/ik/TargetIK.h"

namespace kestro {

/// A place for a seated character's hand.
class HandPos : public TargetIK {
 public:
  enum class Type { Left, Right };

  Type type = Type::Left;
};

}  // namespace kestro
