/*
 * Lists the enabled fences and applies the shared switch to each as it is enabled.
 */
#include "game/core/components/Fence.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/help/nHelp.h"

namespace kestro {

// Changing `canEnableFacnes` alone leaves enabled fences as they are until this runs on them.
void Fence::UpCanEnable() {
  if (renderer) renderer->SetEnabled(canEnableFacnes);
}

void Fence::WhenEnabled() {
  if (!renderer) renderer = Object().Get<MeshRenderer>();
  fences.emplace_back(this);
  UpCanEnable();
}

void Fence::WhenDisabled() { nHelp::RemoveFast(fences, this); }

}  // namespace kestro
