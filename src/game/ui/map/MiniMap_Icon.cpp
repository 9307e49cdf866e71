/*
 * Keeps the shared list of shown icons in step with which are enabled, and finds where each one
 * stands. Icons join on enabling or starting and leave on disabling, taking their markers with
 * them.
 */
#include "game/ui/map/MiniMap_Icon.h"

#include "engine/canvas/UiImage.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
#include "game/core/help/nHelpLists.h"

namespace kestro {

const SceneObject& MiniMap_Icon::GetTr() const {
  if (customTransfrom) return *customTransfrom;
  // An input without an actor falls back to the icon's own object.
  const Ref<Control> actor = posFromInput ? posFromInput->currentOrParent() : nullptr;
  return actor ? actor->body->Object() : Object();
}

void MiniMap_Icon::WhenCreated() {
  if (type == Type::HomeImg) GlobalHomesImages.push_back(this);
  if (type != Type::UserPoint) return;
  globalUserPoint = this;
  SetEnabled(false);
}

void MiniMap_Icon::Enlist() {
  // Called on enabling and again on start, so a picture set in between still counts; the duplicate
  // check makes the second call harmless.
  if (spriteTexture) nHelp::AddIfNotExits(arr, Ref(this));
}

void MiniMap_Icon::WhenEnabled() {
  LogInfo("Enable icon {}", Name());
  Enlist();
  if (enableDisable) enableDisable->SetEnabled(true);
}

void MiniMap_Icon::WhenDisabled() {
  std::erase(arr, this);
  for (Ref<UiImage>* marker : {&miniMapImg, &menuImg}) {
    if (const Ref<UiImage> image = std::exchange(*marker, nullptr)) image->Object().Destroy();
  }
  if (enableDisable) enableDisable->SetEnabled(false);
}

}  // namespace kestro
