/*
 * Moves a model part between empty and filled. Loaded takes the mesh and materials out of the
 * package, puts them on the renderer and then activates the part if it is set to; Unload clears
 * the renderer and deactivates the part, which lets a later Loaded fill it again.
 */
#include "game/world/packages/MeshLoadFromResources.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/character/look/Anim2Shader.h"
#include "game/world/packages/LinkResourceFile.h"

namespace kestro {

void MeshLoadFromResources::Loaded(const LinkResourceFile& file) {
  constexpr int kActorSortingOrder = 10000;
  isLoaded = true;
  if (Object().IsActive()) return;

  MeshRenderer::Materials materials;
  // An identifier that is not found gives a null material, which keeps the later ones in their
  // slots.
  for (const std::string& guid : mats_guids) materials.push_back(file.GetResource<Material>(guid));
  MeshRenderer& renderer = *Object().Get<MeshRenderer>();
  renderer.SetSharedMaterials(std::move(materials));
  renderer.SetSharedMesh(file.GetResource<Mesh>(mesh_guid, mesh_name));
  renderer.sorting_order = kActorSortingOrder;
  if (const Ref<Anim2Shader> anim2Shader = Object().Get<Anim2Shader>()) anim2Shader->InitMaterials(&renderer);
  Object().SetActive(activateWhenLoaded);
}

void MeshLoadFromResources::Unload() {
  if (const Ref<MeshRenderer> renderer = Object().Get<MeshRenderer>()) {
    renderer->SetSharedMaterials(MeshRenderer::Materials(mats_guids.size()));
    renderer->SetSharedMesh(nullptr);
  }
  Object().SetActive(false);
}

}  // namespace kestro
