#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <vector>

namespace kestro::physics {

/// Bullet's world with only the dynamic bodies in it. Bullet walks all its objects several times a step, so the
/// scenery is kept out, and the contacts are handed in.
class Dynamics final : public btDiscreteDynamicsWorld {
 public:
  /// `unused` stays empty. `detect` fills `manifolds` in the middle of each step.
  Dynamics(btDispatcher& dispatcher, btBroadphaseInterface& unused, btConstraintSolver& solver,
           btCollisionConfiguration& configuration, std::function<void()> detect);

  void Add(btRigidBody& body);
  void Remove(btRigidBody& body);

  // What acts in this step.
  std::vector<btPersistentManifold*> manifolds;
  std::vector<btTypedConstraint*> constraints;

 private:
  void performDiscreteCollisionDetection() override { detect_(); }
  void calculateSimulationIslands() override;
  void solveConstraints(btContactSolverInfo& info) override;

  std::function<void()> detect_;
  std::vector<btCollisionObject*> awake_;
};

}  // namespace kestro::physics
