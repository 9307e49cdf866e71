#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The screen that ends a mission.
// TODO(missions): the screen.
class MissionResultUI : public Component {
 public:
  static inline Ref<MissionResultUI> me;
};

}  // namespace kestro
