#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

/// Frees the mouse cursor while it is enabled.
class CursorRequred : public Component {
 public:
  static inline std::vector<Ref<CursorRequred>> instances;  ///< The enabled ones.

  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace kestro
