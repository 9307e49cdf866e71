/*
 * Turns render meshes into collision shapes, either a convex hull or the triangles themselves. The
 * costly part, a hull or a search tree, is built unscaled and shared by the colliders of a mesh,
 * while each shape adds its own scale and a light Bullet shape. Rays are taken into the unscaled
 * space, cast there, and their hits brought back. Bullet's own collision detection sees the scaled
 * native shape instead.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <unordered_map>

#include "engine/physics/simulation/Shape.h"
#include "engine/render/Mesh.h"

namespace kestro::physics {
namespace {

/// What the colliders of one mesh share. It is kept for as long as the mesh is, so that pooled and streamed objects
/// come back on without building it again.
template <class Data>
std::shared_ptr<Data> SharedFor(const std::shared_ptr<const Mesh>& mesh) {
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    uint32_t revision = 0;
    std::shared_ptr<Data> data;
  };
  // Being local to a template, the table exists once per `Data`, so hulls and triangle trees of
  // one mesh do not clash.
  static std::unordered_map<const Mesh*, Entry> known;
  static size_t size_to_prune_at = 0;
  // Sweeping the table at every call would be slow, so the limit grows with what survives: 100
  // live entries put the next sweep at 141. Data of a dead mesh can linger until then.
  if (known.size() >= size_to_prune_at) {
    std::erase_if(known, [](const auto& entry) { return entry.second.mesh.expired(); });
    size_to_prune_at = known.size() + known.size() / 4 + 16;
  }
  Entry& entry = known[mesh.get()];
  // A fresh entry holds an empty weak pointer and so counts as expired. The same test catches a
  // new mesh at a dead one's address, and the revision catches a changed mesh. Shapes made earlier
  // keep the old data through their own pointer.
  if (entry.mesh.expired() || entry.revision != mesh->Revision()) {
    entry = {mesh, mesh->Revision(), std::make_shared<Data>(mesh->Geometry())};
  }
  return entry.data;
}

// Triangles are numbered across submeshes: after a first submesh of 6 indices, triangle 2 is the
// first of the second submesh. Hits on a triangle shape report this number.
std::vector<int> JoinedIndices(const MeshData& mesh) {
  std::vector<int> indices;
  for (const std::vector<uint32_t>& submesh : mesh.submeshes)
    indices.insert(indices.end(), submesh.begin(), submesh.end());
  return indices;
}

/// Component by component; a collapsed axis counts as a very thin one.
Vec3 Reciprocal(Vec3 scale) {
  // The sign survives, so mirroring does too: -2 gives -0.5, while 1e-9 is held at 1e-6 and gives
  // 1e6.
  for (int axis = 0; axis < 3; ++axis) scale[axis] = Sign(scale[axis]) / Max(std::abs(scale[axis]), 1e-6f);
  return scale;
}

/// A mirroring scale turns triangles inside out, unless two corners change places.
void AppendScaled(Vec3 a, Vec3 b, Vec3 c, Vec3 scale, std::vector<Vec3>& corners) {
  // One or three negative axes mirror; two amount to a half turn and keep the winding, as their
  // product is positive.
  if (scale.x * scale.y * scale.z < 0) std::swap(b, c);
  corners.insert(corners.end(), {Scale(a, scale), Scale(b, scale), Scale(c, scale)});
}

/// Runs `cast` on the unscaled shape, and brings its hit back.
std::optional<ShapeHit> CastUnscaled(const Ray& ray, float length, Vec3 scale, auto&& cast) {
  const Vec3 inverse = Reciprocal(scale);
  const Vec3 direction = Scale(ray.direction, inverse);
  // Lengths along the ray change by this factor. At a uniform scale of 2 it is 0.5, so a reach of
  // 10 becomes 5, and a hit at 3 comes back as 6.
  const float stretch = direction.Length();
  std::optional<ShapeHit> hit = cast(Ray(Scale(ray.origin, inverse), direction), length * stretch);
  if (!hit) return {};
  // A normal takes the inverse scale to stay perpendicular to its face: stretching x by 2 turns
  // the direction (1, 1, 0) into (0.5, 1, 0).
  return ShapeHit{hit->distance / stretch, Scale(hit->normal, inverse).Normalized(), hit->triangle};
}

struct Hull {
  // Needs at least one position, which `HasTriangles` checks for before a hull is made.
  explicit Hull(const MeshData& mesh) {
    btConvexHullComputer computer;
    computer.compute(&mesh.positions[0].x, sizeof(Vec3), static_cast<int>(mesh.positions.size()), 0, 0);
    for (int i = 0; i < computer.vertices.size(); ++i) points.push_back(FromBullet(computer.vertices[i]));
    for (int i = 0; i < computer.faces.size(); ++i) AddFace(computer.edges[computer.faces[i]]);
  }

  // Splits the face into a fan around its first vertex: corners 0, 1, 2, 3 give the triangles 0 1
  // 2 and 0 2 3. The walk ends at the edge that returns to the apex. The cross products add up, so
  // larger triangles weigh more in the normal.
  void AddFace(const btConvexHullComputer::Edge& first) {
    const Vec3 apex = points[first.getSourceVertex()];
    btVector3 area(0, 0, 0);
    for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != first.getSourceVertex();
         edge = edge->getNextEdgeOfFace()) {
      const Vec3 b = points[edge->getSourceVertex()], c = points[edge->getTargetVertex()];
      triangles.insert(triangles.end(), {apex, b, c});
      area += ToBullet(Cross(b - apex, c - apex));
    }
    // A face of almost no area has no usable direction and gives no plane, though its triangles
    // are kept.
    if (area.fuzzyZero()) return;
    // A sliver's normal is inexact, so the plane is laid against the hull and not through the face.
    Plane& plane = planes.emplace_back(Plane{FromBullet(area.normalized()), kFloatMax});
    // The outermost point ends at a signed distance of 0 and the rest at or below it: with points
    // at heights 1 and 2 along the normal, the offset is -2.
    for (const Vec3 point : points) plane.offset = Min(plane.offset, -Dot(plane.normal, point));
  }

  std::vector<Vec3> points;
  std::vector<Plane> planes;
  std::vector<Vec3> triangles;
};

class HullShape final : public Shape {
 public:
  HullShape(std::shared_ptr<const Hull> hull, Vec3 scale) : hull_(std::move(hull)), scale_(scale) {
    constexpr float kMargin = 0.01f;  // It pads a hull, so a body would rest on Bullet's own 4 cm of air.
    native_.setMargin(kMargin);
    // `false` puts off the bounding box, which is worked out once after the last point.
    for (const Vec3 point : hull_->points) native_.addPoint(ToBullet(Scale(point, scale)), false);
    native_.recalcLocalAabb();
  }

  const btCollisionShape& Native() const override { return native_; }
  // The planes lie against the bare points, so a ray does not meet the margin.
  std::optional<ShapeHit> Cast(const Ray& ray, float length) const override {
    return CastUnscaled(ray, length, scale_, [&](const Ray& unscaled, float reach) {
      ConvexClip clip(unscaled, reach);
      for (const Plane& plane : hull_->planes) clip.Cut(plane);
      return clip.Entry();
    });
  }
  void AppendTriangles(const Bounds&, std::vector<Vec3>& corners) const override {
    const std::vector<Vec3>& own = hull_->triangles;
    for (size_t i = 0; i < own.size(); i += 3) AppendScaled(own[i], own[i + 1], own[i + 2], scale_, corners);
  }

 private:
  std::shared_ptr<const Hull> hull_;
  Vec3 scale_;
  btConvexHullShape native_;
};

/// A copy of a mesh's triangles, which may be deformed or dropped afterwards, and their search tree.
struct TriangleTree {
  explicit TriangleTree(const MeshData& mesh)
      : positions(mesh.positions),
        indices(JoinedIndices(mesh)),
        view(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int), static_cast<int>(positions.size()),
             &positions[0].x, sizeof(Vec3)),
        native(&view, /*useQuantizedAabbCompression=*/true) {}

  // `view` points into the two vectors and `native` at `view`, so this order of members matters,
  // and a copied or moved tree would still point into the old one.
  std::vector<Vec3> positions;
  std::vector<int> indices;
  btTriangleIndexVertexArray view;
  btBvhTriangleMeshShape native;
};

struct NearestFrontFace : btTriangleRaycastCallback {
  NearestFrontFace(const Ray& ray, float length)
      : btTriangleRaycastCallback(ToBullet(ray.origin), ToBullet(ray.At(length)), kF_FilterBackfaces), length(length) {}
  // The returned fraction becomes the new limit of the search, so later reports are nearer and the
  // last one stands. Faces turned away from the ray are skipped.
  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangle) override {
    hit = {fraction * length, FromBullet(normal), triangle};
    return fraction;
  }

  float length;
  std::optional<ShapeHit> hit;
};

class TrianglesShape final : public Shape {
 public:
  TrianglesShape(std::shared_ptr<TriangleTree> tree, Vec3 scale)
      : tree_(std::move(tree)), scale_(scale), native_(&tree_->native, ToBullet(Reciprocal(Reciprocal(scale)))) {}

  const btCollisionShape& Native() const override { return native_; }
  std::optional<ShapeHit> Cast(const Ray& ray, float length) const override {
    return CastUnscaled(ray, length, scale_, [&](const Ray& unscaled, float reach) {
      NearestFrontFace search(unscaled, reach);
      tree_->native.performRaycast(&search, search.m_from, search.m_to);
      return search.hit;
    });
  }
  void AppendTriangles(const Bounds& region, std::vector<Vec3>& corners) const override {
    struct Gather : btTriangleCallback {
      Gather(Vec3 scale, std::vector<Vec3>& corners) : scale(scale), corners(corners) {}
      void processTriangle(btVector3* t, int, int) override {
        AppendScaled(FromBullet(t[0]), FromBullet(t[1]), FromBullet(t[2]), scale, corners);
      }
      Vec3 scale;
      std::vector<Vec3>& corners;
    } gather(scale_, corners);
    // The tree is unscaled, so the region has to be as well: at scale 2, a span from 4 to 6 is
    // searched as 2 to 3.
    const Bounds unscaled = region.Transformed(Mat4::Compose({}, {}, Reciprocal(scale_)));
    tree_->native.processAllTriangles(&gather, ToBullet(unscaled.min), ToBullet(unscaled.max));
  }

 private:
  std::shared_ptr<TriangleTree> tree_;
  Vec3 scale_;
  btScaledBvhTriangleMeshShape native_;
};

bool HasTriangles(const Mesh* mesh) { return mesh && mesh->TriangleCount() > 0; }

}  // namespace

// Null for a missing or empty mesh; `ColliderState` then keeps the collider out of the broad
// phase.
std::unique_ptr<Shape> MakeHull(const std::shared_ptr<const Mesh>& mesh, Vec3 scale) {
  if (!HasTriangles(mesh.get())) return nullptr;
  return std::make_unique<HullShape>(SharedFor<Hull>(mesh), scale);
}

std::unique_ptr<Shape> MakeTriangles(const std::shared_ptr<const Mesh>& mesh, Vec3 scale) {
  if (!HasTriangles(mesh.get())) return nullptr;
  return std::make_unique<TrianglesShape>(SharedFor<TriangleTree>(mesh), scale);
}

}  // namespace kestro::physics
