/*
 * Builds the two materials that decals of one type start from; `Decal::CreateMat` clones them.
 * Each is made on the first request and kept until `Reset`. Without a current renderer system the
 * result stays null, and a later call tries again.
 */
#include "game/world/decals/DecalData.h"

#include "engine/canvas/Sprite.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/world/decals/DecalRendererSystem.h"

namespace kestro {

const std::shared_ptr<Material>& DecalData::GetMaterial_DS() {
  if (!mat_ds && DecalRendererSystem::cur) InitMat(*(mat_ds = Material::Create(DecalRendererSystem::cur->GetDS())));
  return mat_ds;
}

const std::shared_ptr<Material>& DecalData::GetMaterial_FD() {
  if (!mat_fd && DecalRendererSystem::cur) InitMat(*(mat_fd = Material::Create(DecalRendererSystem::cur->diffuse_fd)));
  return mat_fd;
}

void DecalData::InitMat(Material& material) const {
  SetSprite(material);
  SetNormalMap(material);
  material.SetFloat("_colorOverride", colorOverride);
  material.SetFloat("_bumpOverride", bumpOverride);
  material.SetFloat("_specularOverride", specularOverride);
  material.SetFloat("_BumpScale", normalMap ? BumpScale : 1);
  material.SetColor("_specular", specularColor.WithAlpha(specular));
}

void DecalData::SetSprite(Material& material) const {
  if (!texture || !texture->texture) return;
  const Vec2 texel{1.f / texture->texture->Width(), 1.f / texture->texture->Height()};
  material.SetTexture("_Diffuse", texture->texture);
  // Pixels become fractions of the texture: a 256 x 128 region at (512, 0) in a 1024 x 1024
  // texture gets a tiling of (0.25, 0.125) and an offset of (0.5, 0).
  material.SetTextureTiling("_Diffuse", Scale(texture->region.Size(), texel), Scale(texture->region.Low(), texel));
}

void DecalData::SetNormalMap(Material& material) const {
  if (normalMap) material.SetTexture("_BumpMap", normalMap);
}

}  // namespace kestro
