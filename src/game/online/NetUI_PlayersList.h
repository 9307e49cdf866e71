#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The list of the players on a server.
// TODO(online): the panel.
class NetUI_PlayersList : public Component {
 public:
  static inline Ref<NetUI_PlayersList> me;

  static void Show(bool /*isPressed*/) {}
};

}  // namespace kestro
