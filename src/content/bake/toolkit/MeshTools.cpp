#include "content/bake/toolkit/MeshTools.h"

#include <meshoptimizer.h>

#include <algorithm>

#include "content/bake/toolkit/PointIndex.h"

namespace kestro::bake {
namespace {

/// Skin weights cannot be mixed, so they come from the nearer end.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  Vertex mixed = t < 0.5f ? a : b;
  mixed.position = Lerp(a.position, b.position, t);
  mixed.normal = Lerp(a.normal, b.normal, t).Normalized();
  mixed.uv = Lerp(a.uv, b.uv, t);
  mixed.color = Lerp(a.color, b.color, t);
  return mixed;
}

void AddFan(MeshBuilder& mesh, std::span<const Vertex> outline, int material) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), outline.begin(), outline.end());
  for (uint32_t i = 2; i < outline.size(); ++i) mesh.triangles.push_back({{first, first + i - 1, first + i}, material});
}

/// Of the vertices at one place, the one whose normal and colour suit a face best.
uint32_t BestFor(const MeshBuilder& mesh, std::span<const uint32_t> candidates, Vec3 normal, Color color) {
  return std::ranges::max(candidates, {}, [&](uint32_t index) {
    const Vertex& vertex = mesh.vertices[index];
    const Color off = vertex.color - color;
    return Dot(vertex.normal, normal) - 4 * Vec3{off.r, off.g, off.b}.Length();
  });
}

}  // namespace

void Subdivide(MeshBuilder& mesh, float max_edge) {
  // Whether an edge is halved depends on its length alone, so the faces on both its sides agree.
  for (size_t index = 0; index < mesh.triangles.size();) {
    Triangle triangle = mesh.triangles[index];
    const auto length = [&](int i) {
      return DistanceBetween(mesh.vertices[triangle.corners[i]].position,
                             mesh.vertices[triangle.corners[(i + 1) % 3]].position);
    };
    const int longest = std::max({0, 1, 2}, [&](int i, int j) { return length(i) < length(j); });
    if (length(longest) <= max_edge) {
      ++index;
      continue;
    }
    const int next = (longest + 1) % 3;
    const uint32_t middle =
        mesh.AddVertex(Between(mesh.vertices[triangle.corners[longest]], mesh.vertices[triangle.corners[next]], 0.5f));
    mesh.triangles[index].corners[next] = middle;
    triangle.corners[longest] = middle;
    mesh.triangles.push_back(triangle);
  }
  mesh.Weld();
}

MeshBuilder Split(MeshBuilder& mesh, const Plane& plane) {
  constexpr float kOnPlane = 1e-4f;
  MeshBuilder front;
  MeshBuilder back;
  front.materials = back.materials = mesh.materials;
  const auto height = [&](const Vertex& vertex) {
    const float distance = plane.SignedDistance(vertex.position);
    return std::abs(distance) < kOnPlane ? 0 : distance;
  };
  std::vector<Vertex> ahead;
  std::vector<Vertex> behind;
  for (const Triangle& triangle : mesh.triangles) {
    ahead.clear();
    behind.clear();
    bool reaches_front = false;
    for (int i = 0; i < 3; ++i) {
      const Vertex& from = mesh.vertices[triangle.corners[i]];
      const Vertex& to = mesh.vertices[triangle.corners[(i + 1) % 3]];
      reaches_front |= height(from) > 0;
      if (height(from) >= 0) ahead.push_back(from);
      if (height(from) <= 0) behind.push_back(from);
      if (height(from) * height(to) >= 0) continue;
      // Always from the back, so that both faces at an edge get the very same vertex.
      const auto [low, high] = height(from) < 0 ? std::pair(from, to) : std::pair(to, from);
      ahead.push_back(Between(low, high, height(low) / (height(low) - height(high))));
      behind.push_back(ahead.back());
    }
    if (reaches_front) AddFan(front, ahead, triangle.material);
    AddFan(back, behind, triangle.material);
  }
  mesh.vertices = std::move(back.vertices);
  mesh.triangles = std::move(back.triangles);
  mesh.Weld();
  return front.Weld();
}

MeshBuilder Simplified(const MeshBuilder& mesh, int triangle_count, float max_error) {
  MeshBuilder result = mesh;
  result.triangles.clear();
  const float kept_share = Clamp01(static_cast<float>(triangle_count) / Max(1, mesh.triangles.size()));
  for (int material = 0; material < std::ssize(mesh.materials); ++material) {
    // Creases would pin every vertex of a faceted mesh, so the simplifier sees one vertex for each place.
    PointIndex points;
    std::vector<Vec3> places;
    std::vector<std::vector<uint32_t>> vertices_at;
    std::vector<uint32_t> indices;
    for (const Triangle& triangle : mesh.triangles) {
      if (triangle.material != material) continue;
      for (uint32_t corner : triangle.corners) {
        indices.push_back(points.IdOf(mesh.vertices[corner].position));
        if (indices.back() == places.size()) places.push_back(mesh.vertices[corner].position);
        vertices_at.resize(places.size());
        vertices_at[indices.back()].push_back(corner);
      }
    }
    if (indices.empty()) continue;
    const auto target = static_cast<size_t>(indices.size() / 3 * kept_share) * 3;
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &places[0].x, places.size(),
                                    sizeof(Vec3), target, max_error, 0, nullptr));
    for (size_t first = 0; first < indices.size(); first += 3) {
      Triangle triangle{.material = material};
      Color average = Color::kClear;
      for (int i = 0; i < 3; ++i) {
        triangle.corners[i] = vertices_at[indices[first + i]].front();
        average = average + mesh.vertices[triangle.corners[i]].color * (1 / 3.f);
      }
      const Vec3 normal = mesh.FaceNormal(triangle);
      for (int i = 0; i < 3; ++i) triangle.corners[i] = BestFor(mesh, vertices_at[indices[first + i]], normal, average);
      result.triangles.push_back(triangle);
    }
  }
  return result.Weld();
}

}  // namespace kestro::bake
