/*
 * Stills a body at each enabling, keeps the one it looked up for next time, and puts it to sleep
 * if asked.
 */
#include "game/core/physics/RigidbodyData.h"

#include "engine/physics/RigidBody.h"
#include "game/core/help/nHelp.h"

namespace kestro {

void RigidbodyData::WhenEnabled() {
  if (!rg) rg = Object().Get<RigidBody>();
  if (!rg) return LogError("RigidbodyResetOnEnable not found Rigidbody, name {}", Name());
  nHelp::ResetForces(*rg);
  if (SleepOnEnable) rg->Sleep();
}

}  // namespace kestro
