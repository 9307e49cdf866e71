#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The panel that shows how a server is doing.
// TODO(online): the panel.
class NetUI_ServerInfo : public Component {
 public:
  static inline Ref<NetUI_ServerInfo> me;  ///< Set while it is open.
};

}  // namespace kestro
