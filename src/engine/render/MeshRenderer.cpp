/*
 * Keeps a renderer's mesh and materials, either shared with others or cloned on first demand for
 * this one alone. Two flags record which of the two holds: the setters clear a flag when something
 * different comes in, and the Own methods clone and then set it. Replacing the mesh, like enabling
 * the renderer, also marks its culling data stale.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/passes/SceneCuller.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, Materials materials)
    : mesh_(std::move(mesh)), materials_(std::move(materials)) {}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : MeshRenderer(std::move(mesh), Materials{std::move(material)}) {}

MeshRenderer::MeshRenderer(const MeshRenderer& original)
    : Rostered(original),
      shadows(original.shadows),
      receives_shadows(original.receives_shadows),
      sorting_order(original.sorting_order),
      local_bounds(original.local_bounds),
      mesh_(original.mesh_),
      materials_(original.materials_) {
  // Up to here the copy shares both with the original and its own flags are still false, so these
  // calls do clone.
  if (original.owns_mesh_) OwnMesh();
  if (original.owns_materials_) OwnMaterials();
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  // Compared before the move below overwrites `mesh_`; setting the same mesh again keeps the
  // ownership.
  owns_mesh_ = owns_mesh_ && mesh == mesh_;
  mesh_ = std::move(mesh);
  culling_stale_ = true;
}

const std::shared_ptr<Mesh>& MeshRenderer::OwnMesh() {
  if (!owns_mesh_) SetSharedMesh(mesh_ ? mesh_->Clone() : Mesh::Create());
  owns_mesh_ = true;
  return mesh_;
}

void MeshRenderer::SetSharedMaterials(Materials materials) {
  owns_materials_ = owns_materials_ && materials == materials_;
  materials_ = std::move(materials);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.resize(1);
  // The flag stands for the whole list, so a different first material ends it for the other slots
  // too, and the next `OwnMaterials` clones every filled slot again.
  owns_materials_ = owns_materials_ && material == materials_[0];
  materials_[0] = std::move(material);
}

const Materials& MeshRenderer::OwnMaterials() {
  if (owns_materials_) return materials_;
  for (std::shared_ptr<Material>& material : materials_) {
    if (material) material = material->Clone();
  }
  owns_materials_ = true;
  return materials_;
}

std::shared_ptr<Material> MeshRenderer::OwnMaterial() {
  OwnMaterials();
  return SharedMaterial();
}

Bounds MeshRenderer::WorldBounds() const {
  return local_bounds.value_or(mesh_ ? mesh_->LocalBounds() : Bounds{}).Transformed(Object().LocalToWorld());
}

bool MeshRenderer::WasVisible() const { return last_seen_picture_ == SceneCuller::picture && IsActiveAndEnabled(); }

void MeshRenderer::WhenEnabled() {
  Rostered::WhenEnabled();
  WatchObject(true);
  culling_stale_ = true;
}

}  // namespace kestro
