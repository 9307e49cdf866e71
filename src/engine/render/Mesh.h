#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/gl/GpuObject.h"

namespace kestro {

/// The bones that move one vertex, the strongest first.
struct BoneWeights {
  std::array<uint8_t, 4> bones = {};
  std::array<float, 4> weights = {1, 0, 0, 0};
};

/// Vertices and triangles. A vertex array that is shorter than `positions` counts as absent.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;  ///< w is the sign of the bitangent.
  std::vector<Vec2> uvs;       ///< v runs upwards.
  std::vector<Color> colors;   ///< Unclamped.
  std::vector<BoneWeights> bone_weights;
  std::vector<std::vector<uint32_t>> submeshes;  ///< A list of clockwise triangles for each material slot.
};

/// Geometry for renderers and colliders. It is always readable, and goes to the graphics device when it is next drawn.
class Mesh {
 public:
  explicit Mesh(MeshData data = {});
  static std::shared_ptr<Mesh> Create(MeshData data = {}, std::string name = {});
  /// A unit square in the xy plane, seen from -z.
  static const std::shared_ptr<Mesh>& Quad();
  /// A unit cube around the origin.
  static const std::shared_ptr<Mesh>& Cube();
  std::shared_ptr<Mesh> Clone() const { return std::make_shared<Mesh>(*this); }

  const MeshData& Data() const { return data_; }
  /// Marks the mesh as changed: ask again for every change instead of keeping the reference.
  MeshData& Edit();
  /// Removes every vertex and triangle.
  void Clear();
  /// Makes the mesh one sub-mesh of these triangles.
  void SetTriangles(std::vector<uint32_t> indices);
  /// The colours as bytes, and back.
  std::vector<Color8> Colors8() const;
  void SetColors8(const std::vector<Color8>& colors);
  /// Smooth normals from the triangles.
  void ComputeNormals();

  int VertexCount() const { return static_cast<int>(data_.positions.size()); }
  int SubmeshCount() const { return static_cast<int>(data_.submeshes.size()); }
  int TriangleCount() const;
  /// The explicit bounds, else the box around the vertices.
  const Bounds& LocalBounds() const;
  /// Explicit bounds survive every edit; nothing goes back to following the vertices.
  void SetBounds(std::optional<Bounds> bounds);
  /// Changes with every edit.
  uint32_t Revision() const { return revision_; }

  std::string name;

 private:
  friend class MeshUploader;

  MeshData data_;
  uint32_t revision_ = 1;
  bool explicit_bounds_ = false;
  mutable bool bounds_stale_ = true;
  mutable Bounds bounds_;

  mutable gl::GpuObject vertex_array_, vertex_buffer_, index_buffer_;
  mutable uint32_t uploaded_revision_ = 0;
  mutable std::vector<uint32_t> submesh_starts_;  ///< Into the index buffer, with its length last.
};

}  // namespace kestro
