#include "engine/render/gl/MeshUploader.h"

#include <epoxy/gl.h>

#include <algorithm>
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

}  // namespace

MeshUploader::IndexRange MeshUploader::Bind(const Mesh& mesh, int submesh, Color default_color) {
  if (submesh < 0 || submesh >= mesh.SubmeshCount() || mesh.VertexCount() == 0) return {};
  if (!mesh.vertex_array_) {
    mesh.vertex_array_ = gl::GpuObject(Kind::kVertexArray);
    mesh.vertex_buffer_ = gl::GpuObject(Kind::kBuffer);
    mesh.index_buffer_ = gl::GpuObject(Kind::kBuffer);
    mesh.uploaded_revision_ = 0;
  }
  glBindVertexArray(mesh.vertex_array_.Name());
  if (mesh.uploaded_revision_ != mesh.revision_) {
    UploadVertices(mesh);
    UploadIndices(mesh);
    mesh.uploaded_revision_ = mesh.revision_;
    mesh.LetGoOfDeviceCopies();
  }

  const auto lacks = [&](Attribute attribute) { return (mesh.uploaded_arrays_ & (1 << attribute)) == 0; };
  if (lacks(kNormal)) glVertexAttrib3f(kNormal, 0, 1, 0);
  if (lacks(kUv)) glVertexAttrib2f(kUv, 0, 0);
  if (lacks(kColor)) glVertexAttrib4fv(kColor, &default_color.r);
  const bool short_indices = mesh.VertexCount() <= kShortIndexVertices;
  return {mesh.submesh_starts_[submesh], mesh.submesh_starts_[submesh + 1] - mesh.submesh_starts_[submesh],
          short_indices ? GLenum{GL_UNSIGNED_SHORT} : GLenum{GL_UNSIGNED_INT},
          short_indices ? uint32_t{sizeof(uint16_t)} : uint32_t{sizeof(uint32_t)}};
}

void MeshUploader::UploadVertices(const Mesh& mesh) {
  const MeshData& data = mesh.data_;
  const size_t count = data.positions.size();
  const auto bytes_of = [&](const auto& array) { return array.size() < count ? 0 : count * sizeof(array[0]); };
  const bool has_colors = bytes_of(data.colors) > 0;
  // Colours within 0..1 go as bytes, a quarter of the floats, as the shaders get them back in steps of 1/255, the
  // steps in which they are picked; unclamped ones as they are.
  const bool byte_colors = has_colors && std::ranges::all_of(data.colors, [](const Color& color) {
                             return std::ranges::all_of(std::array{color.r, color.g, color.b, color.a},
                                                        [](float value) { return value >= 0 && value <= 1; });
                           });
  const size_t color_bytes = byte_colors ? count * sizeof(Color8) : bytes_of(data.colors);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertex_buffer_.Name());
  glBufferData(GL_ARRAY_BUFFER,
               bytes_of(data.positions) + bytes_of(data.normals) + bytes_of(data.uvs) + color_bytes +
                   bytes_of(data.tangents) + bytes_of(data.bone_weights),
               nullptr, mesh.uploaded_revision_ == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);

  for (int attribute = kPosition; attribute < kInstance; ++attribute) glDisableVertexAttribArray(attribute);
  mesh.uploaded_arrays_ = 0;
  size_t offset = 0;
  const auto append = [&](Attribute attribute, const void* items, size_t bytes, int components, GLenum type,
                          bool normalized = false) {
    glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, items);
    PointAt(attribute, components, type, 0, offset, normalized);
    mesh.uploaded_arrays_ |= 1 << attribute;
    offset += bytes;
  };
  const auto append_floats = [&](Attribute attribute, const auto& array) {
    if (bytes_of(array) == 0) return;
    append(attribute, array.data(), bytes_of(array), sizeof(array[0]) / sizeof(float), GL_FLOAT);
  };
  append_floats(kPosition, data.positions);
  append_floats(kNormal, data.normals);
  append_floats(kUv, data.uvs);
  if (byte_colors) {
    std::vector<Color8> bytes(count);
    std::ranges::transform(data.colors.begin(), data.colors.begin() + static_cast<std::ptrdiff_t>(count), bytes.begin(),
                           Color8::From);
    append(kColor, bytes.data(), color_bytes, 4, GL_UNSIGNED_BYTE, /*normalized=*/true);
  } else {
    append_floats(kColor, data.colors);
  }
  append_floats(kTangent, data.tangents);
  if (bytes_of(data.bone_weights) > 0) {
    glBufferSubData(GL_ARRAY_BUFFER, offset, bytes_of(data.bone_weights), data.bone_weights.data());
    PointAt(kBones, 4, GL_UNSIGNED_BYTE, sizeof(BoneWeights), offset + offsetof(BoneWeights, bones));
    PointAt(kBoneWeights, 4, GL_FLOAT, sizeof(BoneWeights), offset + offsetof(BoneWeights, weights));
  }
  for (int row = 0; row < 3; ++row) {
    glEnableVertexAttribArray(kInstance + row);
    glVertexAttribDivisor(kInstance + row, 1);
  }
}

void MeshUploader::UploadIndices(const Mesh& mesh) {
  std::vector<uint32_t> all;
  mesh.submesh_starts_.assign(1, 0);
  for (const std::vector<uint32_t>& indices : mesh.data_.submeshes) {
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= mesh.data_.positions.size(); })) {
      LogError("Mesh \"{}\" has a triangle with a vertex that does not exist", mesh.name);
    } else {
      all.insert(all.end(), indices.begin(), indices.end());
    }
    mesh.submesh_starts_.push_back(all.size());
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.index_buffer_.Name());
  if (mesh.VertexCount() <= kShortIndexVertices) {
    const std::vector<uint16_t> short_indices(all.begin(), all.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, short_indices.size() * sizeof(uint16_t), short_indices.data(),
                 GL_STATIC_DRAW);
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, all.size() * sizeof(uint32_t), all.data(), GL_STATIC_DRAW);
  }
}

}  // namespace kestro
