#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Transient.h"

namespace kestro {

class BinaryReader;
class BinaryWriter;
class Decal;
class Mesh;

/// A decal's geometry: a flat quad or a stored mesh. A box decal's x and y span the box's x and z, and its z points
/// down, over a unit cube.
class DecalMesh {
 public:
  /// A mesh that decals with these counts take turns to use.
  struct MeshCache {
    int vb_len = 0;  ///< Vertices.
    int ib_len = 0;  ///< Indices.
    std::shared_ptr<Mesh> mesh;
    bool busy = false;
  };

  static inline std::vector<std::shared_ptr<MeshCache>> cacheMeshes;

  bool isFlat = false;
  float flatDist = 0;  ///< How far below the decal's origin the quad lies (m).
  std::vector<uint32_t> triangles;
  std::vector<Vec3> vertexes, normals;
  std::vector<Vec2> texCoords;
  std::vector<Color8> colors;

  void SaveIt(BinaryWriter& writer) const;
  /// Throws for a block that is cut short or has a wild count or index.
  void LoadIt(BinaryReader& reader, Decal& decal);
  /// Leaves no geometry.
  void Clear();
  /// Builds the mesh from the arrays; null without any.
  const std::shared_ptr<Mesh>& CreateMeshFromPaked();
  /// Builds the mesh if it is missing.
  const std::shared_ptr<Mesh>& GetMeshForRender() { return mesh ? mesh : CreateMeshFromPaked(); }
  /// Gives the old mesh back to the cache.
  void SetMesh(const std::shared_ptr<Mesh>& replacement);

 private:
  /// A free entry of exactly these sizes, or a new one; it is then busy.
  static std::shared_ptr<MeshCache> NeedNewMesh(int vb_len, int ib_len);
  void ReadArrays(BinaryReader& reader);

  Transient<std::shared_ptr<MeshCache>> meshCache;
  Transient<std::shared_ptr<Mesh>> mesh;
};

}  // namespace kestro
