/*
 * Steps the simulation and then the actors, once per fixed interval of frame time.
 */
#include "game/core/physics/mPhysics.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Timing.h"
#include "game/core/Radurido.h"

namespace kestro {

void mPhysics::Update2() {
  physics::SetAutomatic(autoUp);
  if (autoUp) return;
  timer += timing::FrameTime();
  for (int step = 0; timer >= timing::kPhysicsStep; ++step) {
    timer -= timing::kPhysicsStep;
    // Still drains `timer`: with five steps due and a limit of three, two are dropped.
    if (step >= maxIterPerFrame) continue;
    physics::Step();
    Radurido::me()->FixedUpForControls();
  }
}

}  // namespace kestro
