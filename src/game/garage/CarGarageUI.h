#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The garage's paint editor.
// TODO(garage): the editor.
class CarGarageUI : public Component {
 public:
  static inline int createdCount = 0;          ///< Open editors.
  static inline bool isNowAlignVinil = false;  ///< A vinyl is being placed.
};

}  // namespace kestro
