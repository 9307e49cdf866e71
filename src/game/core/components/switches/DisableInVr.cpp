/*
 * Tests for VR once, at the start, so a later change of mode does not bring the object back.
 */
#include "game/core/components/switches/DisableInVr.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/hVR.h"

namespace kestro {

void DisableInVr::WhenStarted() {
  if (!hVR::isVrMode()) return;
  Object().SetActive(false);
  LogInfo("Disabled in VR {}", Name());
}

}  // namespace kestro
