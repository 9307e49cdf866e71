/*
 * Copies a mesh's arrays into one vertex buffer and one index buffer, and records their layout in
 * a vertex array. Bind creates these objects when they are missing, uploads again only when the
 * mesh's revision has changed, and returns the stretch of indices that a submesh occupies. The
 * vertex arrays lie one after another in the buffer, packed where their values allow it, with the
 * bones last. Everything that has to last is kept in the mesh, so the uploader has no state of its
 * own.
 */
#include "engine/render/gl/MeshUploader.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/platform/Log.h"

namespace kestro {
namespace {

using Kind = gl::GpuObject::Kind;

/// A mesh with no more vertices than this has indices of two bytes, which halves their copy on the device.
constexpr int kShortIndexVertices = 1 << 16;

void PointAt(int attribute, int components, GLenum type, size_t stride, size_t offset, bool normalized = false) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, components, type, normalized ? GL_TRUE : GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

/// One vertex array as the device gets it.
struct VertexArray {
  MeshUploader::Attribute attribute;
  int components;
  GLenum type;
  bool normalized;
  std::vector<uint8_t> bytes;
};

/// Whether every number of the first `count` items lies within `low`..1.
template <class T>
bool Within(const std::vector<T>& items, size_t count, float low) {
  // Reads the items as a plain run of floats, so T may hold nothing else. A NaN fails both
  // comparisons, which sends the whole array down the unpacked path.
  const auto* numbers = reinterpret_cast<const float*>(items.data());
  return std::all_of(numbers, numbers + count * (sizeof(T) / sizeof(float)),
                     [low](float value) { return value >= low && value <= 1; });
}

template <class T>
VertexArray Floats(MeshUploader::Attribute attribute, const std::vector<T>& items, size_t count) {
  const auto* first = reinterpret_cast<const uint8_t*>(items.data());
  return {attribute, sizeof(T) / sizeof(float), GL_FLOAT, false, {first, first + count * sizeof(T)}};
}

/// Each packed into 4 bytes, `packed(item)`.
template <class T>
VertexArray Packed(MeshUploader::Attribute attribute, int components, GLenum type, const std::vector<T>& items,
                   size_t count, auto&& packed) {
  VertexArray array{attribute, components, type, true, std::vector<uint8_t>(count * sizeof(uint32_t))};
  for (size_t i = 0; i < count; ++i) {
    const uint32_t word = packed(items[i]);
    std::memcpy(array.bytes.data() + i * sizeof(word), &word, sizeof(word));
  }
  return array;
}

/// x, y and z in 10 signed bits each.
VertexArray Directions(const std::vector<Vec3>& normals, size_t count) {
  return Packed(MeshUploader::kNormal, 4, GL_INT_2_10_10_10_REV, normals, count, [](Vec3 normal) {
    // The mask keeps the low 10 bits of the two's complement: 1 becomes 511, and -1 becomes -511,
    // stored as 513. The top two bits stay 0 and fill the fourth component that this format
    // demands.
    const auto bits = [](float value) { return static_cast<uint32_t>(std::lround(value * 511)) & 1023; };
    return bits(normal.x) | bits(normal.y) << 10 | bits(normal.z) << 20;
  });
}

VertexArray Shorts(const std::vector<Vec2>& uvs, size_t count) {
  return Packed(MeshUploader::kUv, 2, GL_UNSIGNED_SHORT, uvs, count, [](Vec2 uv) {
    // x takes the low half, which a little-endian machine stores first, where the device expects
    // it: (0, 1) becomes 0xFFFF0000, read back as the shorts 0 and 65535.
    return static_cast<uint32_t>(std::lround(uv.x * 65535)) | static_cast<uint32_t>(std::lround(uv.y * 65535)) << 16;
  });
}

VertexArray Bytes(const std::vector<Color>& colors, size_t count) {
  return Packed(MeshUploader::kColor, 4, GL_UNSIGNED_BYTE, colors, count,
                [](const Color& color) { return std::bit_cast<uint32_t>(Color8::From(color)); });
}

}  // namespace

MeshUploader::IndexRange MeshUploader::Bind(const Mesh& mesh, int submesh, Color default_color) {
  if (submesh < 0 || submesh >= mesh.SubmeshCount() || mesh.VertexCount() == 0) return {};
  // This also holds when the context that made the objects is gone, since they then test false.
  // The revision 0 marks a first upload, which UploadVertices looks at for its usage hint.
  if (!mesh.vertex_array_) {
    mesh.vertex_array_ = gl::GpuObject(Kind::kVertexArray);
    mesh.vertex_buffer_ = gl::GpuObject(Kind::kBuffer);
    mesh.index_buffer_ = gl::GpuObject(Kind::kBuffer);
    mesh.uploaded_revision_ = 0;
  }
  // It has to be bound before the uploads, because the attribute pointers and the index buffer's
  // binding are recorded in whichever vertex array is bound.
  glBindVertexArray(mesh.vertex_array_.Name());
  if (mesh.uploaded_revision_ != mesh.revision_) {
    UploadVertices(mesh);
    UploadIndices(mesh);
    mesh.uploaded_revision_ = mesh.revision_;
    mesh.LetGoOfDeviceCopies();
  }

  // The constants belong to the context and not to the vertex array, so another mesh may have
  // changed them; they are set at every bind, not just after an upload.
  const auto lacks = [&](Attribute attribute) { return (mesh.uploaded_arrays_ & (1 << attribute)) == 0; };
  if (lacks(kNormal)) glVertexAttrib3f(kNormal, 0, 1, 0);
  if (lacks(kUv)) glVertexAttrib2f(kUv, 0, 0);
  if (lacks(kColor)) glVertexAttrib4fv(kColor, &default_color.r);
  const bool short_indices = mesh.VertexCount() <= kShortIndexVertices;
  // The starts have one entry more than there are submeshes, so `submesh + 1` is valid for the
  // last one too. Starts of 0, 36 and 60 give submesh 1 the first index 36 and a count of 24.
  return {mesh.submesh_starts_[submesh], mesh.submesh_starts_[submesh + 1] - mesh.submesh_starts_[submesh],
          short_indices ? GLenum{GL_UNSIGNED_SHORT} : GLenum{GL_UNSIGNED_INT},
          short_indices ? uint32_t{sizeof(uint16_t)} : uint32_t{sizeof(uint32_t)}};
}

void MeshUploader::UploadVertices(const Mesh& mesh) {
  const MeshData& data = mesh.data_;
  const size_t count = data.positions.size();
  // An array shorter than the positions counts as absent, so that nothing is read past its end; a
  // longer one is cut to `count`.
  const auto present = [&](const auto& array) { return array.size() >= count && count > 0; };

  // What lies within a narrow range goes in fewer bytes than floats, and the shaders get back floats as near as they
  // need: colours within 0..1 as bytes, in the steps of 1/255 in which they are picked; texture coordinates within
  // 0..1 in steps of 1/65535; normals of at most unit length in 10 bits a component. Whatever reaches beyond goes as
  // it is, and so do tangents, whose sign of the bitangent would not come back whole from 2 bits on every device.
  std::vector<VertexArray> arrays;
  if (present(data.positions)) arrays.push_back(Floats(kPosition, data.positions, count));
  if (present(data.normals)) {
    arrays.push_back(Within(data.normals, count, -1) ? Directions(data.normals, count)
                                                     : Floats(kNormal, data.normals, count));
  }
  if (present(data.uvs)) {
    arrays.push_back(Within(data.uvs, count, 0) ? Shorts(data.uvs, count) : Floats(kUv, data.uvs, count));
  }
  if (present(data.colors)) {
    arrays.push_back(Within(data.colors, count, 0) ? Bytes(data.colors, count) : Floats(kColor, data.colors, count));
  }
  if (present(data.tangents)) arrays.push_back(Floats(kTangent, data.tangents, count));
  const size_t bone_bytes = present(data.bone_weights) ? count * sizeof(BoneWeights) : 0;
  size_t total = bone_bytes;
  for (const VertexArray& array : arrays) total += array.bytes.size();

  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertex_buffer_.Name());
  // The null pointer only reserves the storage, and the loop below fills it piece by piece. A mesh
  // that is uploaded a second time is taken for one that keeps changing.
  glBufferData(GL_ARRAY_BUFFER, total, nullptr, mesh.uploaded_revision_ == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
  // An array of the previous upload may be missing now, and an attribute left enabled would go on
  // reading the old offset instead of the constant.
  for (int attribute = kPosition; attribute < kInstance; ++attribute) glDisableVertexAttribArray(attribute);
  mesh.uploaded_arrays_ = 0;
  size_t offset = 0;
  for (const VertexArray& array : arrays) {
    glBufferSubData(GL_ARRAY_BUFFER, offset, array.bytes.size(), array.bytes.data());
    PointAt(array.attribute, array.components, array.type, 0, offset, array.normalized);
    mesh.uploaded_arrays_ |= 1 << array.attribute;
    offset += array.bytes.size();
  }
  if (bone_bytes > 0) {
    glBufferSubData(GL_ARRAY_BUFFER, offset, bone_bytes, data.bone_weights.data());
    // Indices and weights are interleaved, so both attributes step by a whole BoneWeights. The
    // indices are not normalized: a bone 3 reaches the shader as 3.0.
    PointAt(kBones, 4, GL_UNSIGNED_BYTE, sizeof(BoneWeights), offset + offsetof(BoneWeights, bones));
    PointAt(kBoneWeights, 4, GL_FLOAT, sizeof(BoneWeights), offset + offsetof(BoneWeights, weights));
  }
  for (int row = 0; row < 3; ++row) {
    glEnableVertexAttribArray(kInstance + row);
    // A divisor of 1 advances these three once per instance instead of once per vertex. Their
    // pointers are not set here.
    glVertexAttribDivisor(kInstance + row, 1);
  }
}

void MeshUploader::UploadIndices(const Mesh& mesh) {
  std::vector<uint32_t> all;
  mesh.submesh_starts_.assign(1, 0);
  for (const std::vector<uint32_t>& indices : mesh.data_.submeshes) {
    // A submesh with a bad index is left out whole, but its start is still recorded below. It gets
    // a count of 0, and the submeshes after it keep their numbers.
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= mesh.data_.positions.size(); })) {
      LogError("Mesh \"{}\" has a triangle with a vertex that does not exist", mesh.name);
    } else {
      all.insert(all.end(), indices.begin(), indices.end());
    }
    mesh.submesh_starts_.push_back(all.size());
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.index_buffer_.Name());
  // This must be the same test as in Bind, which reports the type of the indices. With 65536
  // vertices the highest index is 65535, which still fits in two bytes.
  if (mesh.VertexCount() <= kShortIndexVertices) {
    const std::vector<uint16_t> short_indices(all.begin(), all.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, short_indices.size() * sizeof(uint16_t), short_indices.data(),
                 GL_STATIC_DRAW);
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, all.size() * sizeof(uint32_t), all.data(), GL_STATIC_DRAW);
  }
}

}  // namespace kestro
