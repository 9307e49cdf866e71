#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class Material;
class MeshRenderer;

/// Makes its object's mesh dent, and burn with the car. The mesh needs a vertex about every 0.2 m.
class CarDamageMesh : public Component {
 public:
  Ref<MeshRenderer> mr;
  Transient<std::vector<std::shared_ptr<Material>>> sharedMaterials;  ///< What a repair puts back.

  /// Sets "_Killed" in the renderer's own materials.
  void SetKilled();
  void Fix();

  void WhenEnabled() override;

 private:
  void InitSharedMaterials();
};

}  // namespace kestro
