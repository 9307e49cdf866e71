/*
 * Mirrors one `RigidBody` in Bullet, from `Enter` to `Leave` as part of the world. Moves of the
 * object and changes of colliders or properties queue the body in the world's `pending_bodies`,
 * and `Refresh` then applies them: first the pose, then the mass. `WritePoseToObject` carries the
 * simulated pose the other way. Bullet's transform is that of the centre of mass while the
 * object's is that of its origin, so poses are converted with `center_of_mass_` whenever they
 * cross over.
 */
#include "engine/physics/simulation/BodyState.h"

#include <array>
#include <cstring>

#include "engine/physics/simulation/ColliderState.h"
#include "engine/physics/simulation/World.h"
#include "engine/scene/SceneObject.h"

namespace kestro::physics {
namespace {

/// Below these speeds (m/s, rad/s) a body that sleeps by itself counts as lying still.
constexpr float kRestSpeed = 0.1f;
constexpr float kRestSpin = 0.2f;

/// The mass properties of boxes of one density, in the body's frame.
class MassSum {
 public:
  void Add(const Bounds& box) {
    const Vec3 size = box.Size(), center = box.Center();
    const float volume = size.x * size.y * size.z;
    volume_ += volume;
    first_moment_ += center * volume;
    // The mean square of a coordinate over a box is its centre squared plus its size squared over
    // 12. Boxes that overlap count twice there.
    second_moment_ += (Scale(center, center) + Scale(size, size) / 12) * volume;
    bounds.Include(box);
  }
  // Divides by the volume, so a box has to be added first.
  Vec3 Center() const { return first_moment_ / volume_; }
  /// About axes through the centre.
  Vec3 InertiaPerKilogram() const {
    constexpr float kLeastSpread = 1e-4f;  // m²: anything thinner spins up without bound.
    // Mean square less squared mean is the spread about the centre. A single box of 2 x 4 x 6 m
    // has spreads of 1/3, 4/3 and 3, so 1 kg has an inertia of 4.33 about x.
    const Vec3 spread = Max(second_moment_ / volume_ - Scale(Center(), Center()), Vec3::kOne * kLeastSpread);
    return {spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
  }

  Bounds bounds = Bounds::Empty();

 private:
  float volume_ = 0;
  Vec3 first_moment_, second_moment_;
};

// Compares bytes, so a NaN equals itself and a pose that holds one does not count as a new move at
// each refresh.
bool Identical(const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

BodyState::BodyState(RigidBody& owner) : owner(owner), native(1, nullptr, nullptr) {
  native.setFlags(0);  // No gyroscopic forces: the cars are tuned without them.
  ApplyKinematic();
  // Passes the current properties as the old ones, so no change of `kinematic` is seen; that is
  // why `ApplyKinematic` is called by itself above.
  ApplyProperties(owner.GetProperties());
  ComputeMass();
}

BodyState::~BodyState() { Leave(); }

void BodyState::Enter() {
  // Set before the rest, because `MassChanged` queues a body only while it is present.
  present_ = true;
  if (IsDynamic()) World::Get().AddDynamic(*this);
  // Drops forces added while the body was out of the world, but keeps a velocity set then.
  native.clearForces();
  RememberObjectPose();
  Teleport();
  HierarchyChanged();
  ReattachCollidersBelow();
}

void BodyState::Leave() {
  if (!present_) return;
  // Cleared first, so that colliders detaching below do not queue the body again. The loop ends
  // only if each `Reattach` takes its collider out of `colliders_`.
  present_ = false;
  if (IsDynamic()) World::Get().RemoveDynamic(*this);
  while (!colliders_.empty()) colliders_.back()->Reattach();
  World::Get().pending_bodies.Remove(*this);
  Stop();
  Wake();
}

// Reads the new values from the owner; `before` serves to spot changes that need the colliders
// attached anew. The drag is a rate, so 2 per second becomes a Bullet damping of 1 - e^-2, about
// 0.86.
void BodyState::ApplyProperties(const RigidBody::Properties& before) {
  const RigidBody::Properties& now = owner.GetProperties();
  if (now.kinematic != before.kinematic) ApplyKinematic();
  if (now.kinematic != before.kinematic || now.collides != before.collides) {
    while (!colliders_.empty()) colliders_.back()->Reattach();
    if (present_) ReattachCollidersBelow();
  }
  // Bullet's damping is the share lost in a whole second.
  native.setDamping(1 - std::exp(-now.drag), 1 - std::exp(-now.angular_drag));
  native.setAngularFactor(now.rotation_locked ? 0 : 1);
  // Bullet lets a body rest when both speeds are below their thresholds. No speed is below 0, so
  // one zero is enough to keep it from falling asleep.
  native.setSleepingThresholds(now.sleeps_by_itself ? kRestSpeed : 0, kRestSpin);
  MassChanged();
}

void BodyState::ApplyKinematic() {
  const bool kinematic = owner.IsKinematic();
  native.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  native.forceActivationState(kinematic ? ISLAND_SLEEPING : ACTIVE_TAG);
  native.setDeactivationTime(0);
  Stop();
  // A body outside the world is added by `Enter` later. For one inside, this runs only when the
  // property has really changed, so it is not added twice.
  if (!present_) return;
  if (kinematic) {
    World::Get().RemoveDynamic(*this);
  } else {
    World::Get().AddDynamic(*this);
  }
}

void BodyState::Wake() {
  if (IsDynamic()) native.activate(/*forceActivation=*/true);
}

void BodyState::Stop() {
  native.setLinearVelocity({0, 0, 0});
  native.setAngularVelocity({0, 0, 0});
  native.clearForces();
}

void BodyState::Attach(ColliderState& collider) {
  // A plain pointer: the collider must detach before it is destroyed.
  colliders_.push_back(&collider);
  MassChanged();
}

void BodyState::Detach(ColliderState& collider) {
  std::erase(colliders_, &collider);
  MassChanged();
}

void BodyState::ReattachCollidersBelow() {
  owner.Object().Visit(Inactive::kSkip, [](SceneObject& object) {
    for (const auto& component : object.Components()) {
      auto* collider = dynamic_cast<Collider*>(component.get());
      if (ColliderState* state = collider ? ColliderState::Of(*collider) : nullptr) state->Reattach();
    }
  });
}

void BodyState::ObjectMoved() {
  // The pose that the world writes is the body's own already.
  if (!World::Get().IsPublishing(*this)) World::Get().pending_bodies.Add(*this);
}

void BodyState::HierarchyChanged() {
  // Counts the ancestors: 0 on a root object, 2 on a grandchild.
  depth_ = 0;
  for (const SceneObject* object = owner.Object().Parent(); object; object = object->Parent()) ++depth_;
}

void BodyState::MassChanged() {
  // Only marks the mass as outdated, so several changes before a refresh cost one computation.
  mass_stale_ = true;
  if (present_) World::Get().pending_bodies.Add(*this);
}

void BodyState::Refresh() {
  const SceneObject& object = owner.Object();
  if (!Identical(object.Position(), object_position_) || !Identical(object.Rotation(), object_rotation_)) {
    // Must precede `Teleport`, which places the body by the remembered pose.
    RememberObjectPose();
    Teleport();
    Wake();
  }
  if (mass_stale_) ComputeMass();
}

void BodyState::RememberObjectPose() {
  object_position_ = owner.Object().Position();
  object_rotation_ = owner.Object().Rotation();
}

void BodyState::Teleport() {
  // Adding the two lets one test find a bad value in either, since infinity and NaN never add up
  // to something finite. A finite velocity survives the teleport.
  if (!FromBullet(native.getLinearVelocity() + native.getAngularVelocity()).IsFinite()) Stop();
  native.setCenterOfMassTransform(ToBullet(object_position_ + object_rotation_ * center_of_mass_, object_rotation_));
}

void BodyState::ComputeMass() {
  mass_stale_ = false;
  MassSum sum;
  for (const ColliderState* collider : colliders_) {
    if (collider->shape && !collider->trigger) sum.Add(collider->shape->BoundsAt(collider->pose_in_body));
  }
  const Vec3 half_size = sum.bounds.HalfSize();
  // Half the smallest side of the box around the solid colliders. It is taken before the next line
  // adds a default box, which is there for the mass alone.
  thickness_ = sum.bounds.IsEmpty() ? kInfinity : Min(half_size.x, Min(half_size.y, half_size.z));
  if (sum.bounds.IsEmpty()) sum.Add(Bounds::Around({}, Vec3::kOne));

  constexpr float kLightest = 1e-4f;
  const RigidBody::Properties& properties = owner.GetProperties();
  // Zero means immovable to Bullet: no contact or force changes such a body's speed. The lower
  // limit keeps other bodies from becoming that by accident.
  const float mass = properties.kinematic ? 0 : Max(properties.mass, kLightest);
  const Vec3 inertia = properties.inertia.value_or(sum.InertiaPerKilogram() * mass);
  const bool turns = !properties.kinematic && !properties.rotation_locked;
  // In the same way, an inertia of zero keeps the body from turning.
  native.setMassProps(mass, ToBullet(turns ? inertia : Vec3::kZero));
  // Has to follow `setMassProps`, because Bullet stores gravity as a force worked out from the
  // mass it has at this moment.
  native.setGravity(ToBullet(properties.uses_gravity ? kGravity : Vec3::kZero));

  // Taken with the old centre of mass, so that the origin stays put when the centre changes. For
  // an unturned body with its origin at (5, 0, 0), a new centre of (0, 1, 0) puts Bullet's
  // transform at (5, 1, 0), and the object does not move.
  const btVector3 origin = Origin().getOrigin();
  center_of_mass_ = properties.center_of_mass.value_or(sum.Center());
  const btMatrix3x3 basis = native.getWorldTransform().getBasis();
  native.setWorldTransform(btTransform(basis, origin + basis * ToBullet(center_of_mass_)));
  native.updateInertiaTensor();
}

btTransform BodyState::Origin() const {
  const btTransform& center = native.getWorldTransform();
  return btTransform(center.getBasis(), center * ToBullet(-center_of_mass_));
}

void BodyState::WritePoseToObject() {
  // The body and the colliders that follow it are moved here rather than told of the move, which would read each of
  // them only to learn that the body is moving them.
  struct Carrier final : MoveCarrier {
    void Follow(int index) override {
      // Index 0 is the body itself, which has no entry in `colliders`.
      if (index > 0) colliders[index]->FollowBody();
    }
    std::array<Component*, 8> watchers;
    std::array<ColliderState*, 8> colliders;
  } carrier;
  int count = 0;
  carrier.watchers[count++] = &owner;
  for (ColliderState* collider : colliders_) {
    // Room for the body and seven colliders.
    if (count == std::ssize(carrier.watchers)) break;  // The rest follow when told.
    if (!collider->FollowsBody()) continue;
    // Both arrays use the same index, by which `Follow` finds the collider that belongs to a
    // watcher.
    carrier.watchers[count] = &collider->owner;
    carrier.colliders[count++] = collider;
  }
  carrier.carried = std::span(carrier.watchers.data(), count);
  const btTransform origin = Origin();
  owner.Object().SetPose(FromBullet(origin.getOrigin()), FromBullet(origin.getRotation()), carrier);
}

}  // namespace kestro::physics
