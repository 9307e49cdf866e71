#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The vinyls of a car, drawn into its paint texture.
// TODO(garage): the vinyls.
class CarPaintItems : public Component {
 public:
  bool needDraw = false;

  void DrawAll() {}
  void UnloadRt() {}
};

}  // namespace kestro
