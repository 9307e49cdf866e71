/*
 * Removes objects by two separate conditions, one tested at the start and the other already at
 * creation, before the object gets to start.
 */
#include "game/core/components/switches/RemoveInGame.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Consts.h"
#include "game/core/Radurido.h"

namespace kestro {

void RemoveInGame::WhenStarted() {
  if (!onlyInRealGame || Radurido::RealGame) Object().Destroy();
}

void RemoveIfNotEditor::WhenCreated() {
  if (!Consts::accesToHidden()) Object().Destroy();
}

}  // namespace kestro
