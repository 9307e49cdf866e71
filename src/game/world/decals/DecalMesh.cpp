/*
 * Reads and writes a decal's geometry and turns it into a mesh to draw. The arrays are the lasting
 * copy, so the mesh can be given up and rebuilt from them. Meshes built from arrays come from
 * `cacheMeshes`, where an entry is busy from `NeedNewMesh` until `SetMesh` replaces it; flat
 * decals share the renderer's quad instead.
 */
#include "game/world/decals/DecalMesh.h"

#include "engine/render/Mesh.h"
#include "game/core/debug/Statistics.h"
#include "game/core/help/nHelpGeometry.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/saving/hBinaryWriter.h"
#include "game/startup/Platform.h"
#include "game/world/decals/Decal.h"
#include "game/world/decals/DecalRendererSystem.h"
#include "game/world/map/MapPro.h"

namespace kestro {
namespace {

constexpr int kFirstVersionWithArrays = 7;

/// Older maps packed positions, normals and triangles into bytes. Nothing is drawn from those.
void SkipPackedArrays(BinaryReader& reader) {
  // A length of 5 skips 10 bytes, then reads a byte count and skips that many; a length of 0 is
  // the whole block.
  const size_t length = reader.ReadCount(2);
  if (length == 0) return;
  reader.ReadBytes(length * 2);
  reader.ReadBytes(reader.ReadCount());
}

}  // namespace

void DecalMesh::SaveIt(BinaryWriter& writer) const {
  hBinaryWriter::Bool(writer, isFlat);
  if (isFlat) return hBinaryWriter::Float(writer, flatDist);
  // A lone zero ends the block, because `ReadArrays` looks for no triangle count after it.
  if (vertexes.empty() || triangles.empty()) return hBinaryWriter::Int(writer, 0);
  hBinaryWriter::Int(writer, nHelp::Size(vertexes));
  for (const Vec3 position : vertexes) hBinaryWriter::Vec3(writer, position);
  // Only the vertex count is stored, so the normals, texture coordinates and colours must have as
  // many entries as `vertexes`.
  for (const Vec3 normal : normals) hBinaryWriter::Vec3(writer, normal);
  for (const Vec2 uv : texCoords) hBinaryWriter::Vec2(writer, uv);
  for (const Color8 color : colors) hBinaryWriter::Color32(writer, color);
  hBinaryWriter::Int(writer, nHelp::Size(triangles));
  for (const uint32_t index : triangles) writer.Write<uint32_t>(index);
}

void DecalMesh::LoadIt(BinaryReader& reader, Decal& decal) {
  const int version = MapPro::curLoadingVersion;
  Clear();
  isFlat = hBinaryWriter::Bool(reader);
  // In these two versions the mesh block carries an opacity as well, which replaces the one from
  // the record's head.
  if (version == 5 || version == 6) decal.Opacity = hBinaryWriter::Float01_byte(reader);
  if (isFlat) {
    flatDist = hBinaryWriter::Float(reader);
  } else if (version < kFirstVersionWithArrays) {
    SkipPackedArrays(reader);
  } else {
    ReadArrays(reader);
  }
  CreateMeshFromPaked();
}

void DecalMesh::ReadArrays(BinaryReader& reader) {
  constexpr size_t kVertexBytes = 2 * sizeof(Vec3) + sizeof(Vec2) + sizeof(Color8);
  const size_t count = reader.ReadCount(kVertexBytes);
  if (count == 0) return;
  vertexes.resize(count);
  normals.resize(count);
  texCoords.resize(count);
  colors.resize(count);
  for (Vec3& position : vertexes) hBinaryWriter::Vec3(reader, position);
  for (Vec3& normal : normals) hBinaryWriter::Vec3(reader, normal);
  for (Vec2& uv : texCoords) hBinaryWriter::Vec2(reader, uv);
  for (Color8& color : colors) hBinaryWriter::Color32(reader, color);

  triangles.resize(reader.ReadCount(sizeof(uint32_t)));
  if (triangles.size() % 3 != 0) throw std::runtime_error("a decal's last triangle is incomplete");
  for (uint32_t& index : triangles) {
    index = reader.Read<uint32_t>();
    if (index >= count) throw std::runtime_error("a decal's triangle names no vertex");
  }
}

void DecalMesh::Clear() {
  SetMesh(nullptr);
  isFlat = false;
  triangles.clear();
  vertexes.clear();
  normals.clear();
  texCoords.clear();
  colors.clear();
}

const std::shared_ptr<Mesh>& DecalMesh::CreateMeshFromPaked() {
  // The old mesh is given up first, so a rebuild with the same counts can take the same cache
  // entry again.
  SetMesh(isFlat ? DecalRendererSystem::GetPlaneMesh() : nullptr);
  if (isFlat || vertexes.empty() || triangles.empty()) return mesh;

  meshCache = NeedNewMesh(nHelp::Size(vertexes), nHelp::Size(triangles));
  mesh = meshCache->mesh;
  MeshData& data = mesh->Edit();
  data.positions = vertexes;
  data.normals = normals;
  data.uvs = texCoords;
  mesh->SetColors8(colors);
  mesh->SetTriangles(triangles);
  nHelp::CalculateTangents(*mesh);
  return mesh;
}

void DecalMesh::SetMesh(const std::shared_ptr<Mesh>& replacement) {
  if (replacement.get() == mesh.get()) return;
  // For the shared quad `meshCache` is null, so the quad never enters the cache, where another
  // decal would overwrite its data.
  if (meshCache) meshCache->busy = false;
  meshCache.reset();
  mesh = replacement;
}

std::shared_ptr<DecalMesh::MeshCache> DecalMesh::NeedNewMesh(int vb_len, int ib_len) {
  for (const auto& entry : cacheMeshes) {
    // Both counts must match exactly: a mesh of 24 vertices and 36 indices does not reuse an entry
    // of 24 and 30.
    if (entry->busy || entry->vb_len != vb_len || entry->ib_len != ib_len) continue;
    entry->busy = true;
    return entry;
  }
  const std::string name = Platform::isEditor() ? Format("Created Mesh, Vertex {} Tri {}", vb_len, ib_len / 3) : "";
  cacheMeshes.push_back(std::make_shared<MeshCache>(MeshCache{vb_len, ib_len, Mesh::Create({}, name), true}));
  Statistics::decal_mesh_count = nHelp::Size(cacheMeshes);
  return cacheMeshes.back();
}

}  // namespace kestro
