/*
 * Disables itself before seating the actor; the object must have a Control.
 */
#include "game/actors/SetParentControl.h"

#include "game/actors/Control.h"

namespace kestro {

void SetParentControl::FrameStep() {
  SetEnabled(false);
  Object().Get<Control>()->SetParentControl(setParentControl);
}

}  // namespace kestro
