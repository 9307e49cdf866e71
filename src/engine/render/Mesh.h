#pragma once

#include <array>
#include <functional>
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
/// A mesh that can be read again from its file keeps only its positions and triangles once it is on the device.
class Mesh {
 public:
  explicit Mesh(MeshData data = {});
  static std::shared_ptr<Mesh> Create(MeshData data = {}, std::string name = {});
  /// A unit square in the xy plane, seen from -z.
  static const std::shared_ptr<Mesh>& Quad();
  /// A unit cube around the origin.
  static const std::shared_ptr<Mesh>& Cube();
  /// Holds everything, also of a mesh that only had its positions on the processor.
  std::shared_ptr<Mesh> Clone() const;

  /// Reads back from the file what the device's copy made redundant, and keeps it from then on.
  const MeshData& Data() const;
  /// The positions and triangles, which the processor always holds; the other arrays may be empty.
  const MeshData& Geometry() const { return data_; }
  /// Gives the mesh as `read_again` will always give it again: once it is on the device, only the positions and
  /// triangles stay on the processor. The first edit makes the mesh its own, and it keeps everything from then on, as
  /// it does without a source.
  void SetSource(std::function<MeshData()> read_again);
  /// What the processor holds of the mesh's arrays.
  size_t ProcessorBytes() const;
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

  uint32_t revision_ = 1;
  bool explicit_bounds_ = false;
  mutable bool bounds_stale_ = true;
  mutable Bounds bounds_;

  /// Brings back what `LetGoOfDeviceCopies` dropped.
  void ReadAgain() const;
  /// After an upload: drops what the device holds and nothing on the processor reads.
  void LetGoOfDeviceCopies() const;

  mutable MeshData data_;
  std::function<MeshData()> read_again_;
  mutable bool device_only_ = false;  ///< The arrays beside the positions are only on the device.

  mutable gl::GpuObject vertex_array_, vertex_buffer_, index_buffer_;
  mutable uint32_t uploaded_revision_ = 0;
  mutable uint8_t uploaded_arrays_ = 0;           ///< Bits of `MeshUploader::Attribute` that the device's copy has.
  mutable std::vector<uint32_t> submesh_starts_;  ///< Into the index buffer, with its length last.
};

}  // namespace kestro
