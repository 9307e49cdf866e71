/*
 * Keeps each collider in step with its ColliderState, which exists from WhenEnabled to
 * WhenDisabled. Setters store the new value first and then tell the state, if there is one, while
 * moves, new parents and layer changes arrive as callbacks from the object. The shape classes
 * supply MakeShape, which works the given scale into the dimensions, and LocalBounds, which leaves
 * it out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/simulation/ColliderState.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

// The shape must not be null, and `center` must already be scaled.
std::unique_ptr<physics::Shape> Centered(std::unique_ptr<physics::Shape> shape, Vec3 center) {
  shape->center = center;
  return shape;
}

}  // namespace

Collider::Collider() = default;
// The state is left out on purpose: it is tied to one collider, so the copy gets its own when it
// is enabled.
Collider::Collider(const Collider& original)
    : Component(original), trigger_(original.trigger_), surface_(original.surface_) {}
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger && state_) state_->Reattach();
}

// While attached, the state's own record answers. Otherwise the search climbs from the object to
// its parents and passes over disabled bodies, so one higher up can be found.
Ref<RigidBody> Collider::Body() const {
  if (state_ && state_->body) return state_->body->owner;
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    const Ref<RigidBody> body = object->Get<RigidBody>();
    if (body && body->IsEnabled()) return body;
  }
  return {};
}

Bounds Collider::WorldBounds() const {
  const SceneObject& object = Object();
  // Built just for this call, which lets it work without a state. Its centre already includes the
  // scale.
  const std::unique_ptr<physics::Shape> shape = MakeShape(object.WorldScale());
  // Without a shape the result is a box of no size at the object's position.
  if (!shape) return {object.Position(), object.Position()};
  return shape->BoundsAt(
      physics::ToBullet(object.Position() + object.DirectionToWorld(shape->center), object.Rotation()));
}

void Collider::WhenEnabled() {
  state_ = std::make_unique<physics::ColliderState>(*this);
  // Follows the creation of the state, because the callbacks for moves, parents and layers use it
  // without a check. WhenDisabled goes in the opposite order for the same reason.
  WatchObject(true);
}

void Collider::WhenDisabled() {
  WatchObject(false);
  state_.reset();
}

void Collider::WhenMoved() { state_->ObjectMoved(); }
void Collider::WhenReparented() { state_->Reattach(); }
void Collider::WhenLayerChanged() { state_->Reattach(); }

// Does nothing while the collider is off, as the next state starts from the current values.
// `of_kind` stands for a change that also needs the collider attached anew.
void Collider::ShapeChanged(bool of_kind) {
  if (!state_) return;
  if (of_kind) state_->Reattach();
  state_->ShapeChanged();
}

// Vectors compare approximately in Resize, so a change of less than 0.00001 is ignored.
void BoxCollider::SetSize(Vec3 size) { Resize(size_, size); }
void BoxCollider::SetCenter(Vec3 center) { Resize(center_, center); }
Bounds BoxCollider::LocalBounds() const { return Bounds::Around(center_, Abs(size_)); }

std::unique_ptr<physics::Shape> BoxCollider::MakeShape(Vec3 scale) const {
  // The box is made from half sizes: size (2, 4, 6) under scale (1, -1, 1) gives (1, 2, 3). The
  // centre keeps the sign, so a mirrored object mirrors the offset.
  return Centered(physics::MakeBox(Abs(Scale(size_, scale)) / 2), Scale(center_, scale));
}

void SphereCollider::SetRadius(float radius) { Resize(radius_, radius); }
void SphereCollider::SetCenter(Vec3 center) { Resize(center_, center); }
Bounds SphereCollider::LocalBounds() const { return Bounds::Around(center_, Vec3::kOne * (2 * radius_)); }

std::unique_ptr<physics::Shape> SphereCollider::MakeShape(Vec3 scale) const {
  const Vec3 size = Abs(scale);
  // A radius of 0.5 under scale (1, 3, 2) becomes 1.5.
  return Centered(physics::MakeSphere(radius_ * Max(size.x, Max(size.y, size.z))), Scale(center_, scale));
}

void CapsuleCollider::SetRadius(float radius) { Resize(radius_, radius); }
void CapsuleCollider::SetHeight(float height) { Resize(height_, height); }
void CapsuleCollider::SetCenter(Vec3 center) { Resize(center_, center); }

Bounds CapsuleCollider::LocalBounds() const {
  Vec3 size = Vec3::kOne * (2 * radius_);
  // Relies on the enumerators being 0, 1 and 2, in the order of the components.
  size[static_cast<int>(axis_)] = Max(height_, 2 * radius_);
  return Bounds::Around(center_, size);
}

std::unique_ptr<physics::Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
  const int axis = static_cast<int>(axis_);
  const Vec3 size = Abs(scale);
  // The remainders pick the two axes across the capsule: for y (1) they are 2 and 0. Radius 0.5
  // and height 2 under scale (1, 2, 3) give a radius of 0.5 * 3 = 1.5 and a half length of 4 / 2 -
  // 1.5 = 0.5.
  const float radius = radius_ * Max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
  // Counts the straight part without the caps. The floor of 0 turns a capsule that is too short
  // into a sphere.
  const float half_length = Max(height_ * size[axis] / 2 - radius, 0);
  return Centered(physics::MakeCapsule(radius, half_length, axis), Scale(center_, scale));
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
  // There is no test for the same mesh, so setting it again also refreshes the shape.
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetForm(Form form) {
  // Triangles and a hull are different kinds of shape, so the collider is attached anew as well.
  if (std::exchange(form_, form) != form) ShapeChanged(/*of_kind=*/true);
}

Bounds MeshCollider::LocalBounds() const { return mesh_ ? mesh_->LocalBounds() : Bounds{}; }

std::unique_ptr<physics::Shape> MeshCollider::MakeShape(Vec3 scale) const {
  // No centre is set here, since a mesh carries its offset in its own vertices.
  return IsConvex() ? physics::MakeHull(mesh_, scale) : physics::MakeTriangles(mesh_, scale);
}

}  // namespace kestro
