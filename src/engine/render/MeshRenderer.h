#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Roster.h"

namespace kestro {

class Material;
class Mesh;

enum class ShadowCasting { kOff, kOn, kShadowsOnly };

/// Draws a mesh at its object, sub-mesh i with material i. Mesh and materials are shared until it asks for its own.
class MeshRenderer : public Rostered<MeshRenderer> {
 public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, Materials materials);
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  /// What the original has as its own is copied.
  MeshRenderer(const MeshRenderer& original);

  /// The mesh that is drawn; it may be null.
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  /// The first call replaces the mesh with a copy that only this renderer draws.
  const std::shared_ptr<Mesh>& OwnMesh();

  /// The materials that are drawn; an empty slot draws nothing.
  const Materials& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(Materials materials);
  /// The first slot; null when there is none.
  std::shared_ptr<Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// The first call replaces the materials with copies that only this renderer draws.
  const Materials& OwnMaterials();
  std::shared_ptr<Material> OwnMaterial();

  /// Also of a disabled renderer; a point without a mesh.
  Bounds WorldBounds() const;
  /// Whether the last picture showed it or its shadow.
  bool WasVisible() const;

  ShadowCasting shadows = ShadowCasting::kOn;
  bool receives_shadows = true;
  int sorting_order = 0;  ///< Among blended things of one draw order, the higher is drawn later.
  /// In place of the mesh's bounds, for a mesh that its shader moves. Set it before the renderer is drawn.
  std::optional<Bounds> local_bounds;

  void WhenEnabled() override;
  void WhenMoved() override { culling_stale_ = true; }

 private:
  friend class LodGroup;
  friend class SceneCuller;

  std::shared_ptr<Mesh> mesh_;
  Materials materials_;
  bool owns_mesh_ = false;
  bool owns_materials_ = false;

  bool hidden_by_lod_ = false;
  bool culling_stale_ = true;
  uint32_t culled_revision_ = 0;  ///< Of the mesh, when `culling_bounds_` was computed.
  Bounds culling_bounds_;
  int64_t last_seen_picture_ = -1;
};

}  // namespace kestro
