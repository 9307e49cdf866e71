#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// A part of an actor that is mended with it.
class FixIt : public Component {
 public:
  /// `isNowAppear`: the actor is just coming out of its pool.
  virtual void Fix(bool /*isNowAppear*/) {}
};

}  // namespace kestro
