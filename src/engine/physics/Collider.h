#pragma once

#include <memory>

#include "engine/math/Geometry.h"
#include "engine/physics/SurfaceMaterial.h"
#include "engine/scene/Component.h"

namespace kestro {

class Mesh;
class RigidBody;

namespace physics {
class ColliderState;
class Shape;
}  // namespace physics

/// A solid or a trigger volume on its object's layer. It belongs to the nearest rigid body on or above its object, and
/// is static without one. It follows the object's position, rotation and scale.
class Collider : public Component {
 public:
  ~Collider() override;

  /// A trigger stops nothing. It reports what overlaps it, other triggers included, as long as one of the two has a
  /// body; both sides are told, on the collider's object and on its body's.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  /// May be null.
  const SurfaceMaterialPtr& Surface() const { return surface_; }
  void SetSurface(SurfaceMaterialPtr surface) { surface_ = std::move(surface); }

  Ref<RigidBody> Body() const;
  /// The box around the shape in its object's frame, before scaling.
  virtual Bounds LocalBounds() const = 0;
  /// Also of a collider that is switched off.
  Bounds WorldBounds() const;

  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenMoved() override;
  void WhenReparented() override;
  void WhenLayerChanged() override;

 protected:
  Collider();
  Collider(const Collider& original);

  void ShapeChanged(bool of_kind = false);
  template <class T>
  void Resize(T& dimension, T value) {
    if (dimension == value) return;
    dimension = std::move(value);
    ShapeChanged();
  }

 private:
  friend class physics::ColliderState;

  /// Null when there is nothing to collide with.
  virtual std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const = 0;

  bool trigger_ = false;
  SurfaceMaterialPtr surface_;
  std::unique_ptr<physics::ColliderState> state_;  ///< While it is active and enabled.
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3::kOne, Vec3 center = {}) : size_(size), center_(center) {}

  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center);
  Bounds LocalBounds() const override;

 private:
  std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

  Vec3 size_;
  Vec3 center_;
};

/// Stays round under an uneven scale, by taking the largest.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius_(radius), center_(center) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center);
  Bounds LocalBounds() const override;

 private:
  std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

  float radius_;
  Vec3 center_;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { kX, kY, kZ };

  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Axis axis = Axis::kY)
      : radius_(radius), height_(height), center_(center), axis_(axis) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  /// From tip to tip; below twice the radius the capsule is a sphere.
  float Height() const { return height_; }
  void SetHeight(float height);
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center);
  Bounds LocalBounds() const override;

 private:
  std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

  float radius_;
  float height_;
  Vec3 center_;
  Axis axis_;
};

/// The triangles of a mesh, for scenery, or their convex hull, for what moves. The mesh is read when the collider comes
/// on or is given it, and all colliders of a mesh share the result.
class MeshCollider : public Collider {
 public:
  enum class Form { kTriangles, kConvex };

  explicit MeshCollider(std::shared_ptr<const Mesh> mesh = nullptr, Form form = Form::kTriangles)
      : mesh_(std::move(mesh)), form_(form) {}

  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  bool IsConvex() const { return form_ == Form::kConvex; }
  void SetForm(Form form);
  Bounds LocalBounds() const override;

 private:
  std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

  std::shared_ptr<const Mesh> mesh_;
  Form form_;
};

}  // namespace kestro
