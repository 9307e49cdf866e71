/*
 * Darkens vertex colours where nearby faces or the ground close off the view from a vertex.
 * `DarkenCorners` copies the faces of the mesh and its surroundings into a box tree, welds the
 * mesh, then sends short rays out from each vertex and shades it by how soon they hit. It reads
 * the normals and shades the colours already there, so smoothing and painting have to come first.
 */
#include <algorithm>

#include "content/bake/toolkit/MeshTools.h"

namespace kestro::bake {
namespace {

/// A tree of boxes over triangles, for short rays.
class Occluders {
 public:
  void Add(const MeshBuilder& mesh) {
    for (const Triangle& triangle : mesh.triangles) {
      const auto [a, b, c] = triangle.corners;
      faces_.push_back({mesh.vertices[a].position, mesh.vertices[b].position, mesh.vertices[c].position});
    }
  }
  void Build() { Build(0, faces_.size()); }

  /// The distance to the first face, or `limit`.
  float Nearest(const Ray& ray, float limit) const {
    // Nodes lie in depth-first order, so no stack is needed: the next index enters a box, and
    // `next` jumps past all that is in it. Ten faces make 7 nodes; missing box 1 leads straight to
    // 4, and missing the root leads to 7, the end. Each nearer hit lowers `limit`, which rules out
    // more boxes.
    for (size_t index = 0; index < nodes_.size();) {
      const Node& node = nodes_[index];
      if (node.bounds.Hit(ray).value_or(kInfinity) > limit) {
        index = node.next;
        continue;
      }
      for (const Face& face : node.faces)
        limit = Min(limit, HitTriangle(ray, face[0], face[1], face[2]).value_or(limit));
      ++index;
    }
    return limit;
  }

 private:
  using Face = std::array<Vec3, 3>;
  struct Node {
    Bounds bounds;
    size_t next = 0;              ///< The first node that is not below this one.
    std::span<const Face> faces;  ///< Of a leaf.
  };
  static constexpr size_t kLeafSize = 4;

  void Build(size_t first, size_t count) {
    const std::span<Face> faces = std::span(faces_).subspan(first, count);
    Bounds bounds = Bounds::Empty();
    for (const Face& face : faces) {
      for (Vec3 corner : face) bounds.Include(corner);
    }
    // An index, because the recursion grows `nodes_` and would invalidate a reference.
    const size_t index = nodes_.size();
    nodes_.push_back({bounds.Grown(1e-3f)});
    if (count <= kLeafSize) {
      // Leaves point into `faces_`, so no face may be added once the tree is built.
      nodes_[index].faces = faces;
    } else {
      const int axis = std::max({0, 1, 2}, [&](int i, int j) { return bounds.Size()[i] < bounds.Size()[j]; });
      // Splitting by count halves the faces even where their centres coincide, so the recursion
      // ends.
      std::ranges::nth_element(faces, faces.begin() + static_cast<ptrdiff_t>(count / 2), {},
                               [&](const Face& face) { return (face[0] + face[1] + face[2])[axis]; });
      Build(first, count / 2);
      Build(first + count / 2, count - count / 2);
    }
    nodes_[index].next = nodes_.size();
  }

  std::vector<Face> faces_;
  std::vector<Node> nodes_;
};

/// Directions about +z on a spiral, denser where more light would fall in.
std::vector<Vec3> SkyDirections(int count) {
  constexpr float kGoldenAngle = 2.399963f;
  std::vector<Vec3> directions;
  for (int i = 0; i < count; ++i) {
    // Equal steps in squared radius spread the points evenly over the disc. Four rays get squared
    // radii of 0.125 to 0.875, so z falls from 0.94 to 0.35 and never reaches the horizon.
    const float radius = std::sqrt((i + 0.5f) / count);
    directions.push_back(
        {radius * std::cos(i * kGoldenAngle), radius * std::sin(i * kGoldenAngle), std::sqrt(1 - Square(radius))});
  }
  return directions;
}

}  // namespace

void DarkenCorners(MeshBuilder& mesh, const Darkening& darkening) {
  Occluders occluders;
  occluders.Add(mesh);
  if (darkening.surroundings) occluders.Add(*darkening.surroundings);
  occluders.Build();

  // Rays start a little inside the vertex's faces: right in a corner they would miss the wall that they start on.
  std::vector<Vec3> inwards(mesh.Weld().vertices.size());
  for (const Triangle& triangle : mesh.triangles) {
    for (uint32_t corner : triangle.corners) {
      inwards[corner] += (mesh.FaceCenter(triangle) - mesh.vertices[corner].position).Normalized();
    }
  }
  const float clearance = darkening.reach * 0.02f;
  const std::vector<Vec3> directions = SkyDirections(darkening.rays);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vertex& vertex = mesh.vertices[i];
    const Vec3 origin = vertex.position + (vertex.normal + ClampLength(inwards[i], 1)) * clearance;
    const Quat frame = Quat::Looking(vertex.normal);
    float hidden = 0;
    for (Vec3 direction : directions) {
      const Ray ray(origin, frame * direction);
      float free = occluders.Nearest(ray, darkening.reach);
      if (darkening.on_ground && ray.direction.y < 0) free = Min(free, Max(origin.y, 0) / -ray.direction.y);
      // A ray that gets the full reach adds 0, one stopped halfway 0.75, and one stopped at once
      // 1.
      hidden += 1 - Square(free / darkening.reach);
    }
    vertex.color = vertex.color.Shaded(1 - darkening.strength * hidden / darkening.rays);
  }
}

}  // namespace kestro::bake
