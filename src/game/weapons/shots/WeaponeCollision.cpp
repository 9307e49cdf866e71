/*
 * Finds the owning actor among the objects above, unless one is already set.
 */
#include "game/weapons/shots/WeaponeCollision.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/Control.h"

namespace kestro {

void WeaponeCollision::WhenEnabled() {
  if (!control) control = Object().GetAbove<Control>();
}

}  // namespace kestro
