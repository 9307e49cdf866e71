#include "engine/physics/simulation/World.h"

#include <algorithm>
#include <cstdlib>

#include "engine/physics/simulation/JointState.h"
#include "engine/physics/simulation/SmoothContacts.h"
#include "engine/platform/DenseHeap.h"
#include "engine/scene/Timing.h"

namespace kestro::physics {
namespace {

/// What a trigger pair remembers of its last test, in the broad phase's spare field.
enum Overlap { kUntested = 0, kApart, kOverlapping };

/// A joint's two bodies, or two that joints hold to the same parent (a ragdoll's thighs), which may overlap there.
bool ArePinned(const BodyState* a, const BodyState* b) {
  return a && b &&
         (a->pinned_to == b->owner.GetHandle() || b->pinned_to == a->owner.GetHandle() ||
          (a->pinned_to != Handle{} && a->pinned_to == b->pinned_to));
}

void ApplySurfaces(const Collider& a, const Collider& b, btPersistentManifold& manifold) {
  static const SurfaceMaterial plain;
  const SurfaceMaterial& x = a.Surface() ? *a.Surface() : plain;
  const SurfaceMaterial& y = b.Surface() ? *b.Surface() : plain;
  const auto blend = [rule = std::max(x.blend, y.blend)](float p, float q) {
    if (rule == SurfaceMaterial::Blend::kAverage) return (p + q) / 2;
    return rule == SurfaceMaterial::Blend::kLower ? Min(p, q) : Max(p, q);
  };
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    btManifoldPoint& point = manifold.getContactPoint(i);
    point.m_combinedFriction = blend(x.friction, y.friction);
    point.m_combinedRestitution = blend(x.bounciness, y.bounciness);
  }
}

void LimitSpin(btRigidBody& body) {
  constexpr float kFastestSpin = 20;  // rad/s; beyond it a step turns a limb too far for its joint to hold.
  const btVector3 spin = body.getAngularVelocity();
  if (spin.length2() > Square(kFastestSpin)) body.setAngularVelocity(spin.normalized() * kFastestSpin);
}

}  // namespace

std::optional<ShapeHit> CastAt(const ColliderState& collider, const Ray& ray, float length) {
  const btMatrix3x3& basis = collider.pose.getBasis();
  Ray local;
  local.origin = FromBullet(collider.pose.invXform(ToBullet(ray.origin)));
  local.direction = FromBullet(ToBullet(ray.direction) * basis);
  std::optional<ShapeHit> hit = collider.shape->Cast(local, length);
  if (hit) hit->normal = FromBullet(basis * ToBullet(hit->normal));
  return hit;
}

namespace {

void* NativeAllocate(size_t size) {
  if (dense::InScope()) {
    if (void* block = dense::Allocate(size)) return block;
  }
  return std::malloc(size);
}

void NativeFree(void* block) {
  if (dense::Owns(block)) {
    dense::Free(block);
  } else {
    std::free(block);
  }
}

}  // namespace

World::World() : dynamics_(dispatcher_, unused_broadphase_, solver_, configuration_, [this] { DetectContacts(); }) {
  // The default scales each contact's reach by its bodies' shapes, and ours have none.
  dispatcher_.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
  broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(this);
  // A moving collider's box reaches ahead by this share of its half size, so that it is not refiled in every step.
  broadphase_.setVelocityPrediction(1);
  scenery_.forceActivationState(ISLAND_SLEEPING);
  layer_matrix_.fill(kAllLayers);
  btAlignedAllocSetCustom(NativeAllocate, NativeFree);
}

World& World::Get() {
  // Never destroyed: objects may leave it while the program's statics are being taken down.
  static World& world = *std::make_unique<World>().release();
  return world;
}

btBroadphaseProxy* World::Insert(ColliderState& collider) {
  return broadphase_.createProxy(ToBullet(collider.bounds.min), ToBullet(collider.bounds.max),
                                 collider.shape->Native().getShapeType(), &collider, 0, 0, &dispatcher_);
}

void World::Move(btBroadphaseProxy& proxy, const Bounds& bounds) {
  broadphase_.setAabb(&proxy, ToBullet(bounds.min), ToBullet(bounds.max), &dispatcher_);
}

void World::Erase(btBroadphaseProxy& proxy) { broadphase_.destroyProxy(&proxy, &dispatcher_); }

void World::AddDynamic(BodyState& body) {
  dynamic_bodies_.push_back(&body);
  dynamics_.Add(body.native);
}

void World::RemoveDynamic(BodyState& body) {
  std::erase(dynamic_bodies_, &body);
  dynamics_.Remove(body.native);
}

void World::SetLayersMeet(int a, int b, bool meet) {
  if (((layer_matrix_[a] & LayerBit(b)) != 0) == meet) return;
  layer_matrix_[a] ^= LayerBit(b);
  if (a != b) layer_matrix_[b] ^= LayerBit(a);
  matrix_changed_ = true;
}

bool World::needBroadphaseCollision(btBroadphaseProxy* proxy_a, btBroadphaseProxy* proxy_b) const {
  const ColliderState& a = ColliderState::Of(proxy_a);
  const ColliderState& b = ColliderState::Of(proxy_b);
  if (a.body == b.body || !(layer_matrix_[a.layer] & LayerBit(b.layer))) return false;
  if (a.trigger || b.trigger) return true;
  return (a.IsDynamic() || b.IsDynamic()) && (a.shape->Native().isConvex() || b.shape->Native().isConvex());
}

void World::Sync() {
  if (std::exchange(matrix_changed_, false)) {
    std::vector<ColliderState*> all;
    Search([](const Bounds&) { return true; }, [&](ColliderState& collider) { all.push_back(&collider); });
    for (ColliderState* collider : all) collider->Reattach();
  }
  if (pending_bodies.IsEmpty() && pending_colliders.IsEmpty()) return;
  const dense::Scope dense;
  // Colliders are placed relative to their bodies, and then give them their centres of mass.
  pending_bodies.Drain([](BodyState& body) { body.Refresh(); });
  pending_colliders.Drain([](ColliderState& collider) { collider.Refresh(); });
  pending_bodies.Drain([](BodyState& body) { body.Refresh(); });
}

void World::Step() {
  Sync();
  dynamics_.constraints.clear();
  for (JointState* joint : joints) {
    if (btTypedConstraint* constraint = joint->Prepare()) dynamics_.constraints.push_back(constraint);
  }
  for (BodyState* body : dynamic_bodies_) body->step_start = body->native.getCenterOfMassPosition();

  dynamics_.stepSimulation(timing::kPhysicsStep, /*maxSubSteps=*/0);

  PublishPoses();
  DetectOverlaps();
  for (const Ref<RigidBody>& body : driven_) {
    if (body && body->IsKinematic()) body->State().Stop();
  }
  driven_.clear();
  touches_.Report();
}

void World::DetectContacts() {
  broadphase_.calculateOverlappingPairs(&dispatcher_);
  touching_.clear();
  btBroadphasePairArray& pairs = broadphase_.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    ColliderState* a = &ColliderState::Of(pairs[i].m_pProxy0);
    ColliderState* b = &ColliderState::Of(pairs[i].m_pProxy1);
    if (a->trigger || b->trigger || ArePinned(a->body, b->body)) continue;
    if (a->shape->Native().isConcave() || (!a->IsDynamic() && b->shape->Native().isConvex())) std::swap(a, b);
    Collide(pairs[i], *a, *b);
  }
  // The solver works through the contacts in turn, so their order shapes the outcome. The pairs come in an order that
  // the whole world's history sets; sorted, how a heap of bodies settles depends on those bodies alone.
  std::ranges::sort(touching_, {}, [](const Touching& t) { return std::pair(t.first, t.second); });
  dynamics_.manifolds.clear();
  for (const Touching& t : touching_) dynamics_.manifolds.push_back(t.manifold);
  ++clock_;
}

void World::Collide(btBroadphasePair& pair, ColliderState& a, ColliderState& b) {
  const auto since_last_step = [&](int64_t time) { return time >= clock_ - 1; };
  const auto was_pushed = [&](const ColliderState& c) { return !c.IsDynamic() && since_last_step(c.moved_at); };
  const bool displaced = since_last_step(a.displaced_at) || since_last_step(b.displaced_at);
  const bool disturbed = displaced || was_pushed(a) || was_pushed(b);

  btPersistentManifold* manifold = ManifoldOf(pair);
  const bool near = a.bounds.Overlaps(b.bounds);
  if (manifold && (displaced || !near)) manifold->clearManifold();
  if (near && (a.IsAwake() || b.IsAwake() || disturbed)) {
    const auto wrap = [&](const ColliderState& c) {
      return btCollisionObjectWrapper(nullptr, &c.shape->Native(), c.body ? &c.body->native : &scenery_, c.pose, -1,
                                      -1);
    };
    const btCollisionObjectWrapper first = wrap(a), second = wrap(b);
    if (!pair.m_algorithm) {
      pair.m_algorithm = dispatcher_.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    // Points that have been left behind must not crowd out the new ones.
    if (manifold) {
      manifold->refreshContactPoints(manifold->getBody0()->getWorldTransform(),
                                     manifold->getBody1()->getWorldTransform());
    }
    SmoothContacts contacts(&first, &second);
    pair.m_algorithm->processCollision(&first, &second, dynamics_.getDispatchInfo(), &contacts);
    if (!manifold) manifold = ManifoldOf(pair);
  }
  if (!manifold || manifold->getNumContacts() == 0) return;

  for (BodyState* body : {a.body, b.body}) {
    if (body && disturbed) body->Wake();
  }
  ApplySurfaces(a.owner, b.owner, *manifold);
  touching_.push_back({std::min(a.serial, b.serial), std::max(a.serial, b.serial), manifold});
  touches_.AddContact(a, b, *manifold);
}

btPersistentManifold* World::ManifoldOf(const btBroadphasePair& pair) {
  found_manifolds_.resizeNoInitialize(0);
  if (pair.m_algorithm) pair.m_algorithm->getAllContactManifolds(found_manifolds_);
  return found_manifolds_.size() > 0 ? found_manifolds_[0] : nullptr;
}

void World::DetectOverlaps() {
  btBroadphasePairArray& pairs = broadphase_.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const ColliderState& a = ColliderState::Of(pairs[i].m_pProxy0);
    const ColliderState& b = ColliderState::Of(pairs[i].m_pProxy1);
    if (!a.trigger && !b.trigger) continue;
    int& overlap = pairs[i].m_internalTmpValue;
    if (overlap == kUntested || std::max(a.moved_at, b.moved_at) >= clock_ - 1) {
      const bool inside =
          a.bounds.Overlaps(b.bounds) && ShapesOverlap(a.shape->Native(), a.pose, b.shape->Native(), b.pose);
      overlap = inside ? kOverlapping : kApart;
    }
    if (overlap == kOverlapping) touches_.AddOverlap(a, b);
  }
  ++clock_;
}

/// A body that travels further in a step than it is thick could pass through the scenery unseen. It is put back to
/// where it reaches into what it hit, with its velocity, so that the next step finds and reports the contact.
void World::StopTunnelling(BodyState& body) {
  const Vec3 start = FromBullet(body.step_start);
  const Vec3 travel = FromBullet(body.native.getCenterOfMassPosition()) - start;
  if (!(travel.LengthSquared() > Square(body.Thickness()))) return;

  LayerSet obstacles = 0;
  for (const ColliderState* collider : body.Colliders()) {
    if (!collider->trigger && body.owner.Collides()) obstacles |= layer_matrix_[collider->layer];
  }
  const Ray path(start, travel);
  const float length = travel.Length();
  float free = kInfinity;
  VisitRay(path, length, [&](const ColliderState& other) {
    if (other.IsDynamic() || other.trigger || !(obstacles & LayerBit(other.layer))) return;
    if (const auto hit = CastAt(other, path, length)) free = Min(free, hit->distance);
  });
  if (free < kInfinity)
    body.native.getWorldTransform().setOrigin(ToBullet(path.At(Max(free - body.Thickness() / 2, 0))));
}

void World::PublishPoses() {
  moved_bodies_.clear();
  for (BodyState* body : dynamic_bodies_) {
    if (body->native.getCenterOfMassPosition() == body->step_start && !body->IsAwake()) continue;
    LimitSpin(body->native);
    StopTunnelling(*body);
    moved_bodies_.push_back(body);
  }
  // Moving an object moves those below it, so a ragdoll's limbs are written after its trunk.
  const auto depth = &BodyState::Depth;
  if (!std::ranges::is_sorted(moved_bodies_, {}, depth)) std::ranges::sort(moved_bodies_, {}, depth);
  for (BodyState* body : moved_bodies_) {
    publishing_ = body;
    body->WritePoseToObject();
  }
  publishing_ = nullptr;
  for (BodyState* body : moved_bodies_) body->RememberObjectPose();
  Sync();
}

}  // namespace kestro::physics
