#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// A mission's message box.
// TODO(missions): the box.
class Mis_Message : public Component {
 public:
  static inline int createdCount = 0;  ///< Open messages.
};

}  // namespace kestro
