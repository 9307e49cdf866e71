#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/BodyState.h"
#include "engine/physics/simulation/Shape.h"

namespace kestro::physics {

/// An enabled `Collider` as the simulation has it. Changes are only noted, and taken over together before the next
/// query or step, so a collider that nobody touches costs nothing.
class alignas(64) ColliderState {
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
  /// Whether a move of the body's object, and only that, leaves the collider's shape and place on the body as they
  /// were, so that it can follow the body without a refresh of its own.
  bool FollowsBody() const { return body && attached_ && !shape_stale_ && pending_index < 0; }
  /// Takes the pose of the collider's object, once its body has moved.
  void FollowBody();
  void ShapeChanged();
  /// For a change of body, or of what the collider meets: forgets its pairs.
  void Reattach();
  void Refresh();

  bool IsDynamic() const { return body && body->IsDynamic(); }
  bool IsAwake() const { return body && body->IsAwake(); }

  // Laid out in cache lines. The first three hold what a step reads: a collider that follows its body reads and
  // writes these alone, and a pair of colliders reads from them too.
  Collider& owner;
  BodyState* body = nullptr;
  std::unique_ptr<Shape> shape;

 private:
  SceneObject& object_;  ///< The owner's, so that following the body never reads the owner.
  btBroadphaseProxy* proxy_ = nullptr;

 public:
  int pending_index = -1;
  int layer = 0;
  bool trigger = false;

 private:
  bool shape_stale_ = true;
  bool attached_ = false;
  bool box_turns_with_shape_ = false;  ///< The shape's box at any pose is its own box moved there.
  // Kept from the shape, so that following a moving object never reads the shape itself.
  Vec3 center_;  ///< The shape's origin from the object's.

 public:
  alignas(64) btTransform pose = btTransform::getIdentity();  ///< Of the shape's frame.

 private:
  Vec3 box_center_;     ///< Of the shape's own box, in its frame.
  Vec3 box_half_size_;  ///< With the margin.

 public:
  Bounds bounds;
  // Readings of `World::Clock`.
  int64_t moved_at = -1;
  int64_t displaced_at = -1;  ///< Resized, or moved other than with its body: old contact points are void.
  const uint64_t serial;      ///< New each time that a collider comes on.
  /// Read only when the collider changes.
  btTransform pose_in_body = btTransform::getIdentity();

 private:
  void FindBody();
  void UpdateShape();
  /// Takes the pose of the object, and marks the move for the world.
  void ReadPose();
  void UpdatePose();
  void UpdateProxy();
  void DropProxy();
  Bounds ShapeBounds() const;

  Vec3 scale_;
};

}  // namespace kestro::physics
