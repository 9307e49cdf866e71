/*
 * Makes boxes, spheres and capsules, and holds the tests that all shapes share. Rays are cast in a
 * shape's own frame with exact formulas: flat-sided shapes are clipped plane by plane, round ones
 * reduced to a sphere. Overlap tests drop Bullet's padding by comparing sharp cores with a radius
 * around them, and take a concave shape triangle by triangle.
 */
#include "engine/physics/simulation/Shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace kestro::physics {
namespace {

/// Bullet needs every shape to have some thickness (m).
constexpr float kThinnest = 1e-3f;

// Expects a ray direction of length 1. With the centre 5 ahead and 0.6 aside, a radius of 1 gives
// half a chord of 0.8 and a hit at 4.2.
std::optional<ShapeHit> CastAtSphere(const Ray& ray, float length, Vec3 center, float radius) {
  const Vec3 to_center = center - ray.origin;
  const float along = Dot(to_center, ray.direction);
  const float half_chord_squared = Square(radius) - (to_center - ray.direction * along).LengthSquared();
  if (half_chord_squared < 0) return {};
  const float distance = along - std::sqrt(half_chord_squared);
  // From inside the sphere the entry lies behind the origin, so there is no hit.
  if (distance < 0 || distance > length) return {};
  return ShapeHit{distance, (ray.At(distance) - center).Normalized()};
}

class BoxShape final : public Shape {
 public:
  explicit BoxShape(Vec3 half_size) : half_size_(half_size), native_(ToBullet(half_size)) {}

  const btCollisionShape& Native() const override { return native_; }
  std::optional<ShapeHit> Cast(const Ray& ray, float length) const override {
    ConvexClip clip(ray, length);
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal;
      normal[axis] = 1;
      // A plane's offset is minus its distance from the centre, which makes the inside negative.
      clip.Cut({normal, -half_size_[axis]});
      clip.Cut({-normal, -half_size_[axis]});
    }
    return clip.Entry();
  }

 private:
  Vec3 half_size_;
  btBoxShape native_;
};

class SphereShape final : public Shape {
 public:
  explicit SphereShape(float radius) : native_(radius) {}

  const btCollisionShape& Native() const override { return native_; }
  std::optional<ShapeHit> Cast(const Ray& ray, float length) const override {
    return CastAtSphere(ray, length, {}, native_.getRadius());
  }

 private:
  btSphereShape native_;
};

template <class NativeCapsule>
class CapsuleShape final : public Shape {
 public:
  // Bullet's height runs between the centres of the end spheres, so the caps come on top of
  // `half_length`.
  CapsuleShape(float radius, float half_length) : native_(radius, 2 * half_length) {}

  const btCollisionShape& Native() const override { return native_; }
  /// A capsule is a sphere swept along a segment: find the one that the ray meets first.
  std::optional<ShapeHit> Cast(const Ray& ray, float length) const override {
    const int axis = native_.getUpAxis();
    const float radius = native_.getRadius();
    Vec3 origin_across = ray.origin, direction_across = ray.direction;
    origin_across[axis] = direction_across[axis] = 0;

    float distance = 0;
    // Seen along its axis, the endless cylinder is a circle. An origin already within it needs no
    // search and picks its sphere at distance 0.
    if (origin_across.LengthSquared() > Square(radius)) {
      const auto cylinder = CastAtSphere(Ray(origin_across, direction_across), kFloatMax, {}, radius);
      if (!cylinder) return {};
      // The distance was measured across the axis: 3 across, for a direction with 0.6 of its
      // length across, is 5 along the ray.
      distance = cylinder->distance / direction_across.Length();
    }
    Vec3 sphere;
    // Between the ends, this sphere touches the cylinder just where the ray enters it; beyond
    // them, the clamp picks a cap. The last cast also applies `length`, which the cylinder search
    // ignored.
    sphere[axis] = Clamp(ray.At(distance)[axis], -native_.getHalfHeight(), native_.getHalfHeight());
    return CastAtSphere(ray, length, sphere, radius);
  }

 private:
  NativeCapsule native_;
};

/// A convex shape as a core with sharp corners, and a radius around that.
class ExactConvex {
 public:
  explicit ExactConvex(const btCollisionShape& shape) : core(static_cast<const btConvexShape*>(&shape)) {
    const int type = shape.getShapeType();
    // Bullet keeps the radius of these two as their margin, leaving a point or a segment as the
    // core.
    if (type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE) radius = shape.getMargin();
    if (type == BOX_SHAPE_PROXYTYPE) {
      // The solver leaves margins out and would see a box shrunk by its own, so a box of full size
      // without margin stands in. `core` then points into this object, which must not be copied.
      sharp_box_.emplace(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()).setMargin(0);
      core = &*sharp_box_;
    }
  }

  bool Overlaps(const btTransform& pose, const ExactConvex& other, const btTransform& other_pose) const {
    btGjkEpaSolver2::sResults results;
    if (!btGjkEpaSolver2::Distance(core, pose, other.core, other_pose, {1, 0, 0}, results)) {
      // No distance means that the cores intersect or that the solver gave up; the latter does not
      // count as an overlap.
      return results.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    // Two spheres of radius 1 and 0.5 overlap up to 1.5 between their centres.
    return results.distance <= radius + other.radius;
  }

  const btConvexShape* core;
  float radius = 0;

 private:
  std::optional<btBoxShape> sharp_box_;
};

bool OverlapsTriangles(const btCollisionShape& convex, const btTransform& pose, const btConcaveShape& mesh) {
  struct Search : btTriangleCallback {
    Search(const btCollisionShape& shape, const btTransform& pose) : convex(shape), pose(pose) {}
    void processTriangle(btVector3* corners, int, int) override {
      const btTriangleShape triangle(corners[0], corners[1], corners[2]);
      // Triangles arrive in the mesh's frame, which is why `pose` must be relative to the mesh.
      // After a find, the rest are visited but not tested.
      found = found || convex.Overlaps(pose, ExactConvex(triangle), btTransform::getIdentity());
    }
    ExactConvex convex;
    const btTransform& pose;
    bool found = false;
  } search(convex, pose);

  btVector3 low, high;
  convex.getAabb(pose, low, high);
  mesh.processAllTriangles(&search, low, high);
  return search.found;
}

}  // namespace

Bounds Shape::BoundsAt(const btTransform& pose) const {
  btVector3 low, high;
  Native().getAabb(pose, low, high);
  return {FromBullet(low), FromBullet(high)};
}

// Stands in for shapes without triangles of their own by the 12 of their bounding box, which is
// taken to be centred on the origin.
void Shape::AppendTriangles(const Bounds&, std::vector<Vec3>& corners) const {
  const Vec3 half = BoundsAt(btTransform::getIdentity()).HalfSize();
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      Vec3 face, u, v;
      face[axis] = half[axis] * side;
      // Flipping `u` along with the side keeps the triangles of both opposite faces wound
      // counter-clockwise as seen from outside.
      u[(axis + 1) % 3] = half[(axis + 1) % 3] * side;
      v[(axis + 2) % 3] = half[(axis + 2) % 3];
      corners.insert(corners.end(),
                     {face - u - v, face + u - v, face + u + v, face - u - v, face + u + v, face - u + v});
    }
  }
}

std::unique_ptr<Shape> MakeBox(Vec3 half_size) {
  return std::make_unique<BoxShape>(Max(half_size, Vec3::kOne * kThinnest));
}

std::unique_ptr<Shape> MakeSphere(float radius) { return std::make_unique<SphereShape>(Max(radius, kThinnest)); }

std::unique_ptr<Shape> MakeCapsule(float radius, float half_length, int axis) {
  radius = Max(radius, kThinnest);
  if (axis == 0) return std::make_unique<CapsuleShape<btCapsuleShapeX>>(radius, half_length);
  if (axis == 1) return std::make_unique<CapsuleShape<btCapsuleShape>>(radius, half_length);
  return std::make_unique<CapsuleShape<btCapsuleShapeZ>>(radius, half_length);
}

// Narrows the stretch of the ray that lies behind all planes so far. For a box reaching 2 from its
// centre, a ray from 5 straight towards it enters at 3 and leaves at 7.
void ConvexClip::Cut(const Plane& plane) {
  const float height = plane.SignedDistance(ray_.origin);
  const float climb = Dot(plane.normal, ray_.direction);
  if (climb > 0) {
    exit_ = Min(exit_, -height / climb);
  } else if (climb < 0) {
    if (-height / climb > entry_.distance) entry_ = {-height / climb, plane.normal};
  } else if (height > 0) {
    // A ray that runs parallel outside a plane can never get in, and an exit before the start
    // makes `Entry` fail.
    exit_ = -1;
  }
}

std::optional<ShapeHit> ConvexClip::Entry() const {
  if (entry_.distance < 0 || entry_.distance > exit_) return {};
  return entry_;
}

bool ShapesOverlap(const btCollisionShape& a, const btTransform& pose_a, const btCollisionShape& b,
                   const btTransform& pose_b) {
  // Swapping puts the convex shape first, so the call recurses once at most. Two concave shapes
  // never count as overlapping.
  if (a.isConcave()) return b.isConvex() && ShapesOverlap(b, pose_b, a, pose_a);
  if (b.isConcave()) return OverlapsTriangles(a, pose_b.inverseTimes(pose_a), static_cast<const btConcaveShape&>(b));
  return ExactConvex(a).Overlaps(pose_a, ExactConvex(b), pose_b);
}

}  // namespace kestro::physics
