/*
 * Draws one texture at random and puts it on the materials below this object that share `mat`'s
 * name. Apply does not draw again, so repeating it keeps the look.
 */
#include "game/character/look/PlayerMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/help/nHelp.h"

namespace kestro {

void PlayerMaterial::ChangeView(bool /*randomColor*/) {
  texture = nHelp::GetRandom(textures);
  Apply();
}

void PlayerMaterial::Apply() {
  if (!mat || !texture) return;
  const auto is_clothes = [&](const auto& material) { return material && material->name == mat->name; };
  for (const Ref<MeshRenderer>& renderer : Object().GetAllBelow<MeshRenderer>(Inactive::kInclude)) {
    // Renderers without a match are never asked for copies of their own.
    if (std::ranges::none_of(renderer->SharedMaterials(), is_clothes)) continue;
    for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
      if (is_clothes(material)) material->SetMainTexture(texture);
    }
  }
}

}  // namespace kestro
