#pragma once

#include "engine/render/Mesh.h"

namespace kestro {

/// Keeps a mesh's copy on the graphics device up to date.
class MeshUploader {
 public:
  /// The vertex inputs' locations, as in Common.glsl. An instance takes three.
  enum Attribute { kPosition, kNormal, kUv, kColor, kTangent, kBones, kBoneWeights, kInstance };

  /// A stretch of the index buffer.
  struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
    uint32_t type = 0;  ///< Of the indices: GL_UNSIGNED_SHORT or GL_UNSIGNED_INT.
    uint32_t size = 0;  ///< Of an index, in bytes.
  };

  /// Binds the mesh's vertex array, with constants for the vertex arrays that it lacks.
  static IndexRange Bind(const Mesh& mesh, int submesh, Color default_color);

 private:
  static void UploadVertices(const Mesh& mesh);
  static void UploadIndices(const Mesh& mesh);
};

}  // namespace kestro
