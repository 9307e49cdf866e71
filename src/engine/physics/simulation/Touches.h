#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/simulation/ColliderState.h"

namespace kestro::physics {

/// The pairs of colliders that touch or overlap in a step. Compared with the step before, they give the callbacks.
class Touches {
 public:
  /// Call it before the solver, which changes the velocities.
  void AddContact(const ColliderState& a, const ColliderState& b, const btPersistentManifold& manifold);
  void AddOverlap(const ColliderState& a, const ColliderState& b);
  /// Runs the callbacks, endings first, and starts the next step's list.
  void Report();

 private:
  enum class Phase { kBegins, kStays, kEnds };

  struct Side {
    Ref<Collider> collider;
    Ref<RigidBody> body;
    uint64_t serial;
  };
  struct Point {
    Vec3 position;
    Vec3 normal;  ///< Towards the first side.
  };
  struct Touch {
    Side first, second;  ///< In order of their serials.
    bool trigger = false;
    bool resting = false;
    Vec3 relative_velocity;  ///< The second side's minus the first's.
    int first_point = 0, point_count = 0;

    bool operator<(const Touch& other) const;
  };

  Touch& Add(const ColliderState& a, const ColliderState& b);
  void Tell(const Touch& touch, Phase phase);
  void TellSide(const Touch& touch, Phase phase, const Side& own, const Side& other);
  Contact Describe(const Touch& touch, Phase phase, const Side& own, const Side& other);

  std::vector<Touch> current_, previous_;
  std::vector<Point> points_;
  // Kept for their capacity.
  std::vector<Ref<Component>> listeners_;
  std::vector<ContactPoint> told_points_;
};

}  // namespace kestro::physics
