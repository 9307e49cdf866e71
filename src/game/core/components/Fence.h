#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class MeshRenderer;

/// A fence, which developers can hide together with all the others.
class Fence : public Component {
 public:
  static inline std::vector<Ref<Fence>> fences;  ///< The enabled ones.
  static inline bool canEnableFacnes = true;

  Ref<MeshRenderer> renderer;  ///< The object's own when unset.

  void UpCanEnable();

  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace kestro
