/*
 * Steps Bullet's dynamic bodies with contacts supplied from outside. Within a step Bullet first
 * asks for detection, which fills `manifolds`, then for the islands, then for the solving, and the
 * last two work on the same lists of contacts and joints. Islands are joined from these lists and
 * fall asleep as a whole; what is still awake is then solved as one group.
 */
#include "engine/physics/simulation/Dynamics.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace kestro::physics {

Dynamics::Dynamics(btDispatcher& dispatcher, btBroadphaseInterface& unused, btConstraintSolver& solver,
                   btCollisionConfiguration& configuration, std::function<void()> detect)
    : btDiscreteDynamicsWorld(&dispatcher, &unused, &solver, &configuration), detect_(std::move(detect)) {
  m_solverInfo.m_splitImpulsePenetrationThreshold = 0;  // Being pushed out of something gives no speed.
  m_solverInfo.m_restitutionVelocityThreshold = 1;  // m/s; slower contacts do not bounce, so that things come to rest.
}

void Dynamics::Add(btRigidBody& body) {
  // Bullet's removal finds the body in the array by this index.
  body.setWorldArrayIndex(m_collisionObjects.size());
  m_collisionObjects.push_back(&body);
  m_nonStaticRigidBodies.push_back(&body);
}

void Dynamics::Remove(btRigidBody& body) {
  removeRigidBody(&body);
  // A tag kept after removal would pass the test in `unite` and point at some other body's place
  // in the union-find.
  body.setIslandTag(-1);
  body.setCompanionId(-1);
}

/// Only bodies that really touch keep each other awake: a passer-by does not wake a parked car.
void Dynamics::calculateSimulationIslands() {
  m_islandManager->updateActivationState(this, m_dispatcher1);
  const auto unite = [&](const btCollisionObject& a, const btCollisionObject& b) {
    // Static and kinematic bodies have negative tags, so two crates on one such floor stay in
    // separate islands.
    if (a.getIslandTag() >= 0 && b.getIslandTag() >= 0) {
      m_islandManager->getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
    }
  };
  for (const btPersistentManifold* manifold : manifolds) unite(*manifold->getBody0(), *manifold->getBody1());
  for (const btTypedConstraint* joint : constraints) unite(joint->getRigidBodyA(), joint->getRigidBodyB());
  m_islandManager->storeIslandActivationState(this);
}

void Dynamics::solveConstraints(btContactSolverInfo& info) {
  m_islandManager->buildIslands(m_dispatcher1, this);
  // Building the islands decides who sleeps, so it has to come before these filters. One active
  // side is enough to keep a contact or joint.
  std::erase_if(manifolds, [](auto* m) { return !m->getBody0()->isActive() && !m->getBody1()->isActive(); });
  std::erase_if(constraints, [](auto* c) { return !c->getRigidBodyA().isActive() && !c->getRigidBodyB().isActive(); });
  awake_.clear();
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    if (m_collisionObjects[i]->isActive()) awake_.push_back(m_collisionObjects[i]);
  }
  if (awake_.empty()) return;
  const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
  m_constraintSolver->solveGroup(awake_.data(), count(awake_), manifolds.data(), count(manifolds), constraints.data(),
                                 count(constraints), info, nullptr, m_dispatcher1);
}

}  // namespace kestro::physics
