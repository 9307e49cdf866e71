#pragma once

#include <span>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace kestro {

class Collider;
class RigidBody;

/// One place where two colliders touch, as one of them sees it.
struct ContactPoint {
  Vec3 point;
  Vec3 normal;  ///< Away from the other collider.
  Ref<Collider> own_collider;
  Ref<Collider> other_collider;
};

/// Two colliders touching in one physics step, at least one of them on a dynamic body. It is told, after the solver,
/// to the components on each collider's object and on its body's object. A sleeping pair is not reported.
struct Contact {
  Ref<Collider> own_collider;
  Ref<Collider> other_collider;
  Ref<RigidBody> other_body;  ///< Nothing for a static collider.
  Vec3 relative_velocity;     ///< The other's velocity minus the own, from before the solver (m/s).
  /// Valid during the callback only; empty when the contact ends.
  std::span<const ContactPoint> points;
};

}  // namespace kestro
