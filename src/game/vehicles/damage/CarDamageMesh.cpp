/*
 * Enters its mesh in the lists of the `CarDamage` above it, except on a server, and switches the
 * renderer's materials between burnt and whole.
 */
#include "game/vehicles/damage/CarDamageMesh.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/help/nHelpLists.h"
#include "game/garage/CarMaterial.h"
#include "game/net/NetManager.h"
#include "game/startup/settings/Settings.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarDamage.h"
#include "game/vehicles/wheels/CarWheel.h"

namespace kestro {

void CarDamageMesh::WhenEnabled() {
  const Ref<CarDamage> damage = Object().GetAbove<CarDamage>();
  mr = Object().Get<MeshRenderer>();
  if (NetManager::isServer() || !damage || !mr) return;
  nHelp::AddIfNotExits(damage->arr, this);
  InitSharedMaterials();
  // The materials must be noted before this, because a repair needs those from before the burning.
  if (!damage->car->isAlive()) SetKilled();

  // A wheel, or any mesh when memory is low, stops here: it is already listed, so it still burns
  // and is repaired, but it does not dent.
  if (Object().Get<CarWheel>() || !mr->SharedMesh() || Settings::isLowMemory()) return;
  damage->damage_meshs.Add(*mr, Object());
}

void CarDamageMesh::InitSharedMaterials() {
  // The object may be enabled again after the car has burnt, so the first set is kept.
  if (!sharedMaterials.empty()) return;
  const Ref<CarMaterial> paint = Object().GetAbove<CarMaterial>();
  sharedMaterials = paint ? paint->CheckSharedMats(*mr) : mr->SharedMaterials();
}

void CarDamageMesh::SetKilled() {
  static const PropertyId killed_id = "_Killed";
  if (!mr) return;
  for (const std::shared_ptr<Material>& material : mr->OwnMaterials()) {
    if (material) material->SetFloat(killed_id, 1);
  }
}

void CarDamageMesh::Fix() {
  if (mr) mr->SetSharedMaterials(sharedMaterials);
}

}  // namespace kestro
