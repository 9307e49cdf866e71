#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/simulation/Convert.h"

namespace kestro {
class Mesh;
}

namespace kestro::physics {

struct ShapeHit {
  float distance = 0;
  Vec3 normal;
  int triangle = -1;
};

/// A collider's geometry at one scale. Its frame has the object's axes, and its origin at `center`.
class Shape {
 public:
  virtual ~Shape() = default;

  virtual const btCollisionShape& Native() const = 0;
  /// Where a ray in the shape's frame enters it. These are closed forms: Bullet's general cast is slower, and too
  /// inexact for a wheel to stand on.
  virtual std::optional<ShapeHit> Cast(const Ray& ray, float length) const = 0;
  /// Appends at least the triangles that reach into `region`, in the shape's frame. By default those of its box.
  virtual void AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) const;

  Bounds BoundsAt(const btTransform& pose) const;

  Vec3 center;  ///< From the object's origin, scaled.
};

std::unique_ptr<Shape> MakeBox(Vec3 half_size);
std::unique_ptr<Shape> MakeSphere(float radius);
/// `half_length` is that of the segment between the centres of the caps.
std::unique_ptr<Shape> MakeCapsule(float radius, float half_length, int axis);
/// Both give null for a mesh without triangles.
std::unique_ptr<Shape> MakeHull(const std::shared_ptr<const Mesh>& mesh, Vec3 scale);
std::unique_ptr<Shape> MakeTriangles(const std::shared_ptr<const Mesh>& mesh, Vec3 scale);

/// Clips a ray against the planes of a convex solid, one after the other.
class ConvexClip {
 public:
  ConvexClip(const Ray& ray, float length) : ray_(ray), exit_(length) {}

  /// The plane faces outwards.
  void Cut(const Plane& plane);
  std::optional<ShapeHit> Entry() const;

 private:
  const Ray& ray_;
  ShapeHit entry_{.distance = -1};
  float exit_;
};

/// Exact: without the margins that round a shape's corners for the solver. Two triangle meshes never overlap.
bool ShapesOverlap(const btCollisionShape& a, const btTransform& pose_a, const btCollisionShape& b,
                   const btTransform& pose_b);

}  // namespace kestro::physics
