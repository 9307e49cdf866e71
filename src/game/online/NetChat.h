#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The chat of an online game.
// TODO(online): the chat.
class NetChat : public Component {
 public:
  static inline Ref<NetChat> me;
  static inline bool nowTyping = false;

  bool needSendFps = false;

  void LateUpdateManual() {}
};

}  // namespace kestro
