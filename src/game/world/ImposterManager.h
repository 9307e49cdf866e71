#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Draws far objects as flat pictures.
// TODO(world): the impostors themselves.
class ImposterManager : public Component {
 public:
  static void UpQuality() {}
};

}  // namespace kestro
