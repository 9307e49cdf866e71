#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace kestro {

class Material;
class Texture;
struct Sprite;

/// On a decal type's template: what its decals look like.
class DecalData : public Component {
 public:
  std::shared_ptr<Sprite> texture;  ///< Up in the picture is the decal's +z.
  std::shared_ptr<Texture> normalMap;
  float BumpScale = 1;
  // How far the decal replaces each side of the surface under it (0..1).
  float colorOverride = 1;
  float bumpOverride = 1;
  float specularOverride = 1;
  Color specularColor = Color::kBlack;
  float specular = 0.3f;       ///< Gloss.
  float splineStepOffset = 0;  ///< The step of a strip (m).
  Vec2 baseSize;               ///< (m)

  /// The type's materials for the deferred and the forward path, made on first use; null without a decal renderer.
  const std::shared_ptr<Material>& GetMaterial_DS();
  const std::shared_ptr<Material>& GetMaterial_FD();
  void InitMat(Material& material) const;
  void SetSprite(Material& material) const;
  void SetNormalMap(Material& material) const;
  Vec2 GetBaseSize() const { return baseSize; }
  /// Forgets both materials.
  void Reset() { mat_ds = mat_fd = nullptr; }

 private:
  std::shared_ptr<Material> mat_ds, mat_fd;
};

}  // namespace kestro
