#include "engine/physics/simulation/ColliderState.h"

#include "engine/physics/simulation/World.h"
#include "engine/scene/SceneObject.h"

namespace kestro::physics {
namespace {

/// Nothing collides further out than this (m), or with a NaN pose: either would spoil the broad phase for everyone.
constexpr float kWorldReach = 1e7f;

bool IsInWorld(const Bounds& bounds) { return bounds.min.Length() < kWorldReach && bounds.max.Length() < kWorldReach; }

/// Rounding makes scales and relative poses tremble as an object moves, most of all far from the origin.
bool Differs(const btVector3& a, const btVector3& b) { return !(a.distance2(b) < Square(2e-3f)); }
bool Differs(const btTransform& a, const btTransform& b) {
  return Differs(a.getOrigin(), b.getOrigin()) || Differs(a.getBasis()[0], b.getBasis()[0]) ||
         Differs(a.getBasis()[1], b.getBasis()[1]);
}

uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

}  // namespace

ColliderState::ColliderState(Collider& owner) : owner(owner), object_(owner.Object()), serial(NextSerial()) {
  ObjectMoved();
}

ColliderState::~ColliderState() {
  Reattach();
  World::Get().pending_colliders.Remove(*this);
}

void ColliderState::ObjectMoved() {
  World& world = World::Get();
  if (FollowsBody() && world.IsPublishing(*body)) return FollowBody();
  world.pending_colliders.Add(*this);
}

void ColliderState::ShapeChanged() {
  shape_stale_ = true;
  ObjectMoved();
}

void ColliderState::Reattach() {
  DropProxy();
  if (body) body->Detach(*this);
  body = nullptr;
  attached_ = false;
  ObjectMoved();
}

void ColliderState::Refresh() {
  if (!attached_) FindBody();
  UpdateShape();
  UpdatePose();
  UpdateProxy();
}

// Only the body has moved, so neither the shape nor the place on the body has changed. The object and those above it
// have been told of the move already, and reading the pose here also lets the object report its next move.
void ColliderState::FollowBody() {
  ReadPose();
  UpdateProxy();
}

void ColliderState::FindBody() {
  attached_ = true;
  layer = object_.Layer();
  trigger = owner.IsTrigger();
  const RigidBody* nearest = owner.Body();
  if (!nearest || !nearest->State().IsPresent()) return;
  body = &nearest->State();
  body->Attach(*this);
}

void ColliderState::UpdateShape() {
  const Vec3 scale = object_.WorldScale();
  if (!shape_stale_ && (scale - scale_).Length() <= 1e-4f * scale.Length()) return;
  shape_stale_ = false;
  scale_ = scale;
  shape = scale.IsFinite() ? owner.MakeShape(scale) : nullptr;
  center_ = shape ? shape->center : Vec3::kZero;
  if (shape) {
    const int type = shape->Native().getShapeType();
    box_turns_with_shape_ = type == BOX_SHAPE_PROXYTYPE || type == CONVEX_HULL_SHAPE_PROXYTYPE;
    btVector3 low, high;
    shape->Native().getAabb(btTransform::getIdentity(), low, high);
    box_center_ = FromBullet((low + high) / 2);
    box_half_size_ = FromBullet((high - low) / 2);
  }
  if (proxy_) displaced_at = World::Get().Clock();
  if (body) body->MassChanged();
}

void ColliderState::ReadPose() {
  const SceneObject& object = object_;
  const Quat rotation = object.Rotation();
  pose = ToBullet(object.Position() + rotation * center_, rotation);
  if (proxy_) moved_at = World::Get().Clock();
}

void ColliderState::UpdatePose() {
  ReadPose();
  const btTransform relative = body ? body->Origin().inverseTimes(pose) : pose;
  if (!FromBullet(relative.getOrigin()).IsFinite() || !Differs(relative, pose_in_body)) return;
  pose_in_body = relative;
  if (proxy_) displaced_at = moved_at;
  if (body && !trigger) body->MassChanged();
}

void ColliderState::UpdateProxy() {
  if (shape) bounds = ShapeBounds().Grown(gContactBreakingThreshold);
  if (!shape || !IsInWorld(bounds) || (body && !body->owner.Collides())) {
    DropProxy();
  } else if (proxy_) {
    World::Get().Move(*proxy_, bounds);
  } else {
    proxy_ = World::Get().Insert(*this);
  }
}

Bounds ColliderState::ShapeBounds() const {
  if (!box_turns_with_shape_) return shape->BoundsAt(pose);
  const btMatrix3x3& basis = pose.getBasis();
  const btVector3 center = pose(ToBullet(box_center_)), half_size = ToBullet(box_half_size_);
  const btVector3 reach(basis[0].absolute().dot(half_size), basis[1].absolute().dot(half_size),
                        basis[2].absolute().dot(half_size));
  return {FromBullet(center - reach), FromBullet(center + reach)};
}

void ColliderState::DropProxy() {
  if (proxy_) World::Get().Erase(*proxy_);
  proxy_ = nullptr;
}

}  // namespace kestro::physics
