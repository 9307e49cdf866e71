#include "content/bake/toolkit/MeshTools.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <map>

#include "content/bake/toolkit/PointIndex.h"
#include "content/bake/toolkit/Shapes.h"

namespace kestro::bake {
namespace {

/// A corner nearer a cutting plane than this (m) lies in it, for the cut and for the rim that closes it alike.
constexpr float kOnPlane = 1e-4f;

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

/// An edge of the cut as one of the back piece's faces runs along it.
struct CutEdge {
  uint32_t from, to;  ///< Places, by `PointIndex`.
  int material;
};

/// The back piece's edges that lie in the plane. An edge that faces on both of its sides report is no rim, and drops
/// out.
std::vector<CutEdge> EdgesAlongTheCut(const MeshBuilder& back, const Plane& plane, PointIndex& points,
                                      std::map<uint32_t, Vertex>& vertex_at) {
  std::map<std::pair<uint32_t, uint32_t>, CutEdge> edges;
  for (const Triangle& triangle : back.triangles) {
    int on_plane = 0;
    for (const uint32_t corner : triangle.corners)
      on_plane += std::abs(plane.SignedDistance(back.vertices[corner].position)) < kOnPlane;
    if (on_plane != 2) continue;  // Neither a face that only touches the plane nor one lying in it borders the cut.
    for (int i = 0; i < 3; ++i) {
      const Vertex& from = back.vertices[triangle.corners[i]];
      const Vertex& to = back.vertices[triangle.corners[(i + 1) % 3]];
      if (std::abs(plane.SignedDistance(from.position)) >= kOnPlane ||
          std::abs(plane.SignedDistance(to.position)) >= kOnPlane) {
        continue;
      }
      const uint32_t a = points.IdOf(from.position), b = points.IdOf(to.position);
      if (a == b) continue;
      vertex_at.try_emplace(a, from);
      vertex_at.try_emplace(b, to);
      if (edges.erase({b, a}) == 0) edges.insert({{a, b}, {a, b, triangle.material}});
    }
  }
  std::vector<CutEdge> result;
  for (const auto& [key, edge] : edges) result.push_back(edge);
  return result;
}

/// Joins the edges into outlines, each in the order in which the back piece runs round its hole. An outline that does
/// not come back to its start is left open, to be closed straight.
std::vector<std::vector<CutEdge>> Outlines(std::vector<CutEdge> edges) {
  std::map<uint32_t, size_t> leaving;
  std::map<uint32_t, int> arriving;
  for (size_t i = 0; i < edges.size(); ++i) {
    leaving.try_emplace(edges[i].from, i);
    ++arriving[edges[i].to];
  }
  std::vector<bool> used(edges.size());
  std::vector<std::vector<CutEdge>> outlines;
  const auto trace = [&](size_t first) {
    std::vector<CutEdge> outline;
    for (auto at = leaving.find(edges[first].from); at != leaving.end() && !used[at->second];
         at = leaving.find(edges[at->second].to)) {
      used[at->second] = true;
      outline.push_back(edges[at->second]);
    }
    if (outline.size() >= 2) outlines.push_back(std::move(outline));
  };
  // Open ends first, so that an open outline is traced from its start.
  for (size_t i = 0; i < edges.size(); ++i)
    if (!used[i] && !arriving.contains(edges[i].from)) trace(i);
  for (size_t i = 0; i < edges.size(); ++i)
    if (!used[i]) trace(i);
  return outlines;
}

/// Fills a flat outline, convex or not, with faces turned towards `normal`.
void FillOutline(MeshBuilder& mesh, std::span<const Vertex> outline, Vec3 normal, int material) {
  const Vec3 across = std::abs(normal.y) > 0.99f ? Vec3::kRight : Cross(normal, Vec3::kUp).Normalized();
  const Vec3 up = Cross(across, normal);
  std::vector<Vec2> flat;
  for (const Vertex& vertex : outline) flat.push_back({Dot(vertex.position, across), Dot(vertex.position, up)});
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (Vertex vertex : outline) {
    vertex.normal = normal;
    mesh.vertices.push_back(vertex);
  }
  for (auto [a, b, c] : Triangulate(flat)) {
    const Vec3 &pa = outline[a].position, &pb = outline[b].position, &pc = outline[c].position;
    if (Dot(Cross(pb - pa, pc - pa), normal) < 0) std::swap(b, c);
    mesh.triangles.push_back({{first + a, first + b, first + c}, material});
  }
}

}  // namespace

MeshBuilder Split(MeshBuilder& mesh, const Plane& plane) {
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

MeshBuilder SplitSolid(MeshBuilder& mesh, const Plane& plane) {
  MeshBuilder front = Split(mesh, plane);
  PointIndex points;
  std::map<uint32_t, Vertex> vertex_at;
  for (const std::vector<CutEdge>& outline : Outlines(EdgesAlongTheCut(mesh, plane, points, vertex_at))) {
    std::vector<Vertex> corners;
    for (const CutEdge& edge : outline) corners.push_back(vertex_at.at(edge.from));
    if (outline.back().to != outline.front().from) corners.push_back(vertex_at.at(outline.back().to));
    if (corners.size() < 3) continue;
    const int material = outline.front().material;
    FillOutline(mesh, corners, plane.normal, material);
    FillOutline(front, corners, -plane.normal, material);
  }
  mesh.Weld();
  front.Weld();
  return front;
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
