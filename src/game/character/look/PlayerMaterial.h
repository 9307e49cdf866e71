#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/actors/RandomView.h"

namespace kestro {

class Material;
class Texture;

/// Dresses a model in one of several textures, so that pedestrians who share it look different.
class PlayerMaterial : public Component, public RandomView {
 public:
  std::shared_ptr<Material> mat;                   ///< The model's material that is dressed.
  std::vector<std::shared_ptr<Texture>> textures;  ///< Without any, the model keeps its own.
  std::shared_ptr<Texture> texture;                ///< The chosen one.

  void ChangeView(bool randomColor) override;
  /// Gives the chosen texture to each renderer's own copy of `mat`. Call it again when a renderer has new materials.
  void Apply();

  void WhenStarted() override { ChangeView(false); }
};

}  // namespace kestro
