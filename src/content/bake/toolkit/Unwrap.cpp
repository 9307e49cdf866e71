/*
 * Gives a mesh texture coordinates by projecting its faces flat along their main axes and packing
 * the pieces into the unit square. Corners are split first, so that each face carries coordinates
 * of its own. These stay in mesh units while islands are grown and measured; only the last step
 * scales and moves them into the texture. One scale serves all islands, so equal projected areas
 * get equal detail.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "content/bake/toolkit/MeshTools.h"
#include "content/bake/toolkit/PointIndex.h"

namespace kestro::bake {
namespace {

/// Connected faces that look along one axis, projected along it.
struct Island {
  std::vector<size_t> faces;
  Vec2 low{kFloatMax, kFloatMax};
  Vec2 high{-kFloatMax, -kFloatMax};
  Vec2 place;  ///< Of its low corner in the texture.
};

Vec3 MainAxis(Vec3 normal) {
  // On a tie the first axis wins: (0.7, 0.7, 0) gives +x. The sign is kept, so the front and the
  // back of a thing never share an island.
  const int axis = std::max({0, 1, 2}, [&](int i, int j) { return std::abs(normal[i]) < std::abs(normal[j]); });
  Vec3 direction;
  direction[axis] = Sign(normal[axis]);
  return direction;
}

std::array<Vec2, 3> Flat(const MeshBuilder& mesh, size_t face) {
  const auto [a, b, c] = mesh.triangles[face].corners;
  return {mesh.vertices[a].uv, mesh.vertices[b].uv, mesh.vertices[c].uv};
}

/// Whether `other` lies wholly outside one side of a clockwise triangle; touching is outside.
bool HasSeparatingSide(const std::array<Vec2, 3>& triangle, const std::array<Vec2, 3>& other) {
  constexpr float kTouching = 1e-4f;
  return std::ranges::any_of(std::array{0, 1, 2}, [&](int i) {
    const Vec2 side = (triangle[(i + 1) % 3] - triangle[i]).Normalized();
    return std::ranges::all_of(other, [&](Vec2 p) { return Cross(side, p - triangle[i]) > -kTouching; });
  });
}

bool Overlaps(const MeshBuilder& mesh, const Island& island, size_t face) {
  const auto flat = Flat(mesh, face);
  return std::ranges::any_of(island.faces, [&](size_t placed) {
    // A side of either triangle may be the one that separates them, so both have to be tried.
    return !HasSeparatingSide(flat, Flat(mesh, placed)) && !HasSeparatingSide(Flat(mesh, placed), flat);
  });
}

void ProjectFaces(MeshBuilder& mesh) {
  for (const Triangle& triangle : mesh.triangles) {
    const Vec3 axis = MainAxis(mesh.FaceNormal(triangle));
    // With a vertical axis, kUp would make the cross product zero. Turning the axis round also
    // turns u round (+z gives -x, -z gives x), so opposite sides keep the winding that
    // HasSeparatingSide counts on.
    const Vec3 up = axis.y == 0 ? Vec3::kUp : Vec3::kRight;
    for (uint32_t corner : triangle.corners) {
      Vertex& vertex = mesh.vertices[corner];
      vertex.uv = {Dot(vertex.position, Cross(axis, up)), Dot(vertex.position, up)};
    }
  }
}

std::vector<Island> FindIslands(const MeshBuilder& mesh) {
  PointIndex points;
  std::map<uint32_t, std::vector<size_t>> faces_at;
  for (size_t face = 0; face < mesh.triangles.size(); ++face) {
    for (uint32_t corner : mesh.triangles[face].corners) {
      // Once split, neighbours have no vertex in common, only a position.
      faces_at[points.IdOf(mesh.vertices[corner].position)].push_back(face);
    }
  }
  const auto axis_of = [&](size_t face) { return MainAxis(mesh.FaceNormal(mesh.triangles[face])); };
  std::vector<Island> islands;
  std::vector<bool> taken(mesh.triangles.size());
  for (size_t seed = 0; seed < taken.size(); ++seed) {
    if (taken[seed]) continue;
    taken[seed] = true;
    Island& island = islands.emplace_back(Island{{seed}});
    // The list grows during this walk, so it is indexed: push_back may move its storage.
    for (size_t next = 0; next < island.faces.size(); ++next) {
      for (uint32_t corner : mesh.triangles[island.faces[next]].corners) {
        island.low = Min(island.low, mesh.vertices[corner].uv);
        island.high = Max(island.high, mesh.vertices[corner].uv);
        for (size_t face : faces_at[points.IdOf(mesh.vertices[corner].position)]) {
          // A face refused here stays free to join or seed a later island.
          if (taken[face] || axis_of(face) != axis_of(seed) || Overlaps(mesh, island, face)) continue;
          taken[face] = true;
          island.faces.push_back(face);
        }
      }
    }
  }
  return islands;
}

/// Lays the islands out in rows; false when they do not fit at this scale.
bool Pack(std::vector<Island>& islands, float scale, float margin) {
  Vec2 cursor{margin, margin};
  float row_height = 0;
  for (Island& island : islands) {
    const Vec2 size = (island.high - island.low) * scale + Vec2{margin, margin};
    // With a margin of 0.01 and islands 0.4 wide, the second ends at 0.82 and the third would need
    // 1.24, so it opens a new row.
    if (cursor.x + size.x > 1) cursor = {margin, cursor.y + std::exchange(row_height, 0)};
    if (cursor.x + size.x > 1 || cursor.y + size.y > 1) return false;
    island.place = cursor;
    cursor.x += size.x;
    row_height = Max(row_height, size.y);
  }
  return true;
}

}  // namespace

void Unwrap(MeshBuilder& mesh, float margin) {
  constexpr float kShrink = 0.97f;
  if (mesh.Weld().Unweld().triangles.empty()) return;
  ProjectFaces(mesh);
  std::vector<Island> islands = FindIslands(mesh);
  // Tallest first: the first island of a row then sets its height.
  std::ranges::stable_sort(islands, std::greater{}, [](const Island& island) { return island.high.y - island.low.y; });
  float scale = 1 / (islands[0].high.y - islands[0].low.y);
  while (!Pack(islands, scale, margin)) {
    scale *= kShrink;
    // Margins do not shrink with the scale, so with enough islands they alone overfill the
    // texture.
    if (scale < 1e-6f) throw std::runtime_error("The mesh has too many islands for this margin");
  }
  for (const Island& island : islands) {
    for (size_t face : island.faces) {
      for (uint32_t corner : mesh.triangles[face].corners) {
        mesh.vertices[corner].uv = island.place + (mesh.vertices[corner].uv - island.low) * scale;
      }
    }
  }
  mesh.Weld();
}

}  // namespace kestro::bake
