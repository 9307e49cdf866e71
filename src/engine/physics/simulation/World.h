#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/ColliderState.h"
#include "engine/physics/simulation/Dynamics.h"
#include "engine/physics/simulation/PendingList.h"
#include "engine/physics/simulation/Touches.h"

namespace kestro::physics {

class JointState;

/// The one simulation: a broad phase of colliders, the bodies that they push about, and the step that joins the two.
class World : private btOverlapFilterCallback {
 public:
  World();
  static World& Get();

  /// Takes over what the scene has changed.
  void Sync();
  void Step();
  /// Goes up twice in a step: after the search for contacts and after that for overlaps.
  int64_t Clock() const { return clock_; }
  /// Whether the step's pose of `body` is being written to its object just now.
  bool IsPublishing(const BodyState& body) const { return publishing_ == &body; }

  btBroadphaseProxy* Insert(ColliderState& collider);
  void Move(btBroadphaseProxy& proxy, const Bounds& bounds);
  void Erase(btBroadphaseProxy& proxy);
  void AddDynamic(BodyState& body);
  void RemoveDynamic(BodyState& body);
  /// The body keeps its velocity until the next step is over.
  void DriveKinematic(RigidBody& body) { driven_.push_back(body); }

  void SetLayersMeet(int a, int b, bool meet);

  /// Both call `visit` with each `ColliderState` whose box is in reach.
  void VisitBox(const Bounds& box, auto&& visit);
  void VisitRay(const Ray& ray, float length, auto&& visit);

  PendingList<BodyState> pending_bodies;
  PendingList<ColliderState> pending_colliders;
  std::vector<JointState*> joints;

 private:
  /// `Collide` decides which pairs to test. Bullet's own answer would leave a pair that was first met asleep without a
  /// manifold for good.
  struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject*, const btCollisionObject*) override { return true; }
  };

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  void Search(auto&& enters, auto&& visit);

  void DetectContacts();
  void Collide(btBroadphasePair& pair, ColliderState& a, ColliderState& b);
  btPersistentManifold* ManifoldOf(const btBroadphasePair& pair);
  void DetectOverlaps();
  void StopTunnelling(BodyState& body);
  void PublishPoses();

  btDefaultCollisionConfiguration configuration_;
  Dispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_, unused_broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  Dynamics dynamics_;
  btCollisionObject scenery_;  ///< Stands for every static collider in the solver.
  Touches touches_;

  std::array<LayerSet, 32> layer_matrix_;
  bool matrix_changed_ = false;
  int64_t clock_ = 0;
  const BodyState* publishing_ = nullptr;
  std::vector<BodyState*> dynamic_bodies_;
  std::vector<Ref<RigidBody>> driven_;
  // Kept for their capacity.
  std::vector<BodyState*> moved_bodies_;
  std::vector<const btDbvtNode*> search_stack_;
  btManifoldArray found_manifolds_;
  /// This step's touching pairs, by the serials of their colliders.
  struct Touching {
    uint64_t first, second;
    btPersistentManifold* manifold;
  };
  std::vector<Touching> touching_;
};

void World::Search(auto&& enters, auto&& visit) {
  search_stack_.clear();
  for (const btDbvt& tree : broadphase_.m_sets) {
    if (tree.m_root) search_stack_.push_back(tree.m_root);
  }
  while (!search_stack_.empty()) {
    const btDbvtNode* node = search_stack_.back();
    search_stack_.pop_back();
    if (!enters(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())})) continue;
    if (node->isleaf()) {
      visit(ColliderState::Of(static_cast<const btDbvtProxy*>(node->data)));
    } else {
      search_stack_.push_back(node->childs[0]);
      search_stack_.push_back(node->childs[1]);
    }
  }
}

void World::VisitBox(const Bounds& box, auto&& visit) {
  Search([&](const Bounds& node) { return node.Overlaps(box); }, visit);
}

void World::VisitRay(const Ray& ray, float length, auto&& visit) {
  const Vec3 end = ray.At(length);
  const Bounds reach{Min(ray.origin, end), Max(ray.origin, end)};
  // Most rays are a wheel's or a foot's, and their box says nearly all.
  constexpr float kShort = 3;
  Search([&](const Bounds& node) { return node.Overlaps(reach) && (length < kShort || node.Hit(ray)); }, visit);
}

/// Where a ray in world space enters a collider.
std::optional<ShapeHit> CastAt(const ColliderState& collider, const Ray& ray, float length);

}  // namespace kestro::physics
