#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class Material;

/// Draws the mesh of its object's disabled renderer into the deferred buffers.
// TODO(decals): filing and drawing.
class GRenderer : public Component {
 public:
  std::shared_ptr<Material> m_Material;
};

}  // namespace kestro
