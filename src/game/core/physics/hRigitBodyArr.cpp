/*
 * Sorts a snapshot of the scene's bodies into three lists by state; a sleeping kinematic body
 * counts as kinematic.
 */
#include "game/core/physics/hRigitBodyArr.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace kestro {

void hRigitBodyArr::UpdateList() {
  all = scene::FindAll<RigidBody>();
  sleep = active = kineatic = {};
  for (const Ref<RigidBody>& body : all) {
    (body->IsKinematic() ? kineatic : body->IsSleeping() ? sleep : active).push_back(body);
  }
}

}  // namespace kestro
