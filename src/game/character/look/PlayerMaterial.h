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
  std::shared_ptr<Material> mat;                   ///< The model's material that is replaced.
  std::vector<std::shared_ptr<Texture>> textures;  ///< Without any, the model keeps its own.
  std::shared_ptr<Texture> texture;                ///< The chosen one.

  void ChangeView(bool randomColor) override;
  void ChangeDefMatToNewOnAll();
  void Apply();

  void WhenStarted() override;

 private:
  Transient<std::shared_ptr<Material>> usedMatreial;  ///< This model's own copy of `mat`.
};

}  // namespace kestro
