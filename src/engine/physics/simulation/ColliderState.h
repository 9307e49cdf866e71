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

  /// The collider's object has moved. While the world hands its body the pose of a step, a collider that keeps its
  /// place on the body follows at once, in the order in which the objects report, and waits for no refresh of its own.
  void ObjectMoved();
  void ShapeChanged();
  /// For a change of body, or of what the collider meets: forgets its pairs.
  void Reattach();
  void Refresh();

  bool IsDynamic() const { return body && body->IsDynamic(); }
  bool IsAwake() const { return body && body->IsAwake(); }

  // What every step reads comes first, so that a collider that follows its body costs few cache lines.
  Collider& owner;
  BodyState* body = nullptr;
  std::unique_ptr<Shape> shape;
  btTransform pose = btTransform::getIdentity();  ///< Of the shape's frame.
  Bounds bounds;
  int layer = 0;
  bool trigger = false;

 private:
  bool shape_stale_ = true;
  bool attached_ = false;

 public:
  int pending_index = -1;
  // Readings of `World::Clock`.
  int64_t moved_at = -1;
  int64_t displaced_at = -1;  ///< Resized, or moved other than with its body: old contact points are void.
  const uint64_t serial;      ///< New each time that a collider comes on.

 private:
  void FindBody();
  void FollowBody();
  void UpdateShape();
  void UpdatePose();
  void UpdateProxy();
  void DropProxy();
  Bounds ShapeBounds() const;

  btBroadphaseProxy* proxy_ = nullptr;
  // Kept from the shape, so that following a moving object never reads the shape itself.
  Vec3 center_;                        ///< The shape's origin from the object's.
  btVector3 box_center_;               ///< Of the shape's own box, in its frame.
  btVector3 box_half_size_;            ///< With the margin.
  bool box_turns_with_shape_ = false;  ///< The shape's box at any pose is its own box moved there.
  Vec3 scale_;

 public:
  /// Read only when the collider changes.
  btTransform pose_in_body = btTransform::getIdentity();
};

}  // namespace kestro::physics
