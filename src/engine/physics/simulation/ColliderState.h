#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/BodyState.h"
#include "engine/physics/simulation/Shape.h"

namespace kestro::physics {

/// An enabled `Collider` as the simulation has it. Changes are only noted, and taken over together before the next
/// query or step, so a collider that nobody touches costs nothing.
class ColliderState {
 public:
  explicit ColliderState(Collider& owner);
  ~ColliderState();

  /// Null while the collider is off.
  static ColliderState* Of(const Collider& collider) { return collider.state_.get(); }
  static ColliderState& Of(const btBroadphaseProxy* proxy) {
    return *static_cast<ColliderState*>(proxy->m_clientObject);
  }

  void ObjectMoved();
  void ShapeChanged();
  /// For a change of body, or of what the collider meets: forgets its pairs.
  void Reattach();
  void Refresh();

  bool IsDynamic() const { return body && body->IsDynamic(); }
  bool IsAwake() const { return body && body->IsAwake(); }

  Collider& owner;
  const uint64_t serial;  ///< New each time that a collider comes on.
  BodyState* body = nullptr;
  std::unique_ptr<Shape> shape;
  btTransform pose = btTransform::getIdentity();  ///< Of the shape's frame.
  btTransform pose_in_body = btTransform::getIdentity();
  Bounds bounds;
  int layer = 0;
  bool trigger = false;
  // Readings of `World::Clock`.
  int64_t moved_at = -1;
  int64_t displaced_at = -1;  ///< Resized, or moved other than with its body: old contact points are void.
  int pending_index = -1;

 private:
  void FindBody();
  void UpdateShape();
  void UpdatePose();
  void UpdateProxy();
  void DropProxy();
  Bounds ShapeBounds() const;

  btBroadphaseProxy* proxy_ = nullptr;
  Vec3 scale_;
  // Kept from the shape, so that following a moving object never reads the shape itself.
  Vec3 center_;                        ///< The shape's origin from the object's.
  btVector3 box_center_;               ///< Of the shape's own box, in its frame.
  btVector3 box_half_size_;            ///< With the margin.
  bool box_turns_with_shape_ = false;  ///< The shape's box at any pose is its own box moved there.
  bool shape_stale_ = true;
  bool attached_ = false;
};

}  // namespace kestro::physics
