/*
 * Hands the stored centre of mass to the rigid body on its own object at each enabling and again
 * at the start, where a missing body is logged.
 */
#include "game/vehicles/physics/CenterOfMassPosition.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

void CenterOfMassPosition::WhenStarted() {
  if (!Apply()) LogWarning("Not found RigidBody for CenterOfMassPosition script");
}

bool CenterOfMassPosition::Apply() {
  const Ref<RigidBody> body = Object().Get<RigidBody>();
  if (body) body->SetCenterOfMass(CenterOfMass);
  return body != nullptr;
}

}  // namespace kestro
