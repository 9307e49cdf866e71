/*
 * Draws the decals in `Decal::Arr` when a camera is about to render. On the deferred path it
 * refills that camera's command buffer, where the list's order by layer decides who covers whom.
 * On the forward path it updates the decals' own objects, and decals without one wait in
 * `need_create_go` until `FrameStep` has it made.
 */
#include "game/world/decals/DecalRendererSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/components/Created.h"
#include "game/world/decals/Decal.h"

namespace kestro {

const std::shared_ptr<Mesh>& DecalRendererSystem::GetPlaneMesh() { return Mesh::Quad(); }

void DecalRendererSystem::WhenEnabled() {
  cur = this;
  Init();
}

void DecalRendererSystem::Init() {
  constexpr Vec3 kNowhere = Vec3::kOne * -9999999, kReach{5000, 500, 5000};
  MeshRenderer& renderer = Object().GetOrAdd<MeshRenderer>();
  if (renderer.SharedMesh()) return;
  // Three equal points draw nothing; the wide bounds set below are what lets cameras see this
  // renderer.
  renderer.SetSharedMesh(Mesh::Create({.positions = {kNowhere, kNowhere, kNowhere}, .submeshes = {{0, 1, 2}}}));
  renderer.SharedMesh()->SetBounds(Bounds::Around({}, kReach));
}

void DecalRendererSystem::FrameStep() {
  for (const Ref<Decal>& decal : need_create_go) {
    if (decal) decal->CreateRenderObject();
  }
  need_create_go.clear();
  // The forward objects are hidden while the decals go through a command buffer, or they would be
  // drawn twice.
  if (Created::me) Created::me->decals->SetActive(!nowDeferred);
}

void DecalRendererSystem::BeforeCameraRenders(Camera& camera) {
  static const PropertyId SpecRoughnessID = "_SpecRoughnessCopy";
  constexpr SurfaceBuffer mrt_Diff_Emmision[] = {SurfaceBuffer::kAlbedo, SurfaceBuffer::kSpecular,
                                                 SurfaceBuffer::kNormals, SurfaceBuffer::kEmission};
  const bool deferred = camera.ActualPath() == RenderPath::kDeferred;
  if (std::exchange(nowDeferred, deferred) != deferred) ActualRenderPathChanget(camera);
  if (!deferred) return DrawArr(nullptr, Decal::Arr::m_sDiffuse);

  CommandBuffer& buffer = GetBuffer(camera);
  buffer.TakeTemporary(SpecRoughnessID);
  // A shader cannot read a target while it writes to it, and specular is among the four targets
  // set next, so it gets a copy.
  buffer.Copy(SurfaceBuffer::kSpecular, SpecRoughnessID);
  buffer.SetTargets(mrt_Diff_Emmision);
  DrawArr(&buffer, Decal::Arr::m_sDiffuse);
  buffer.ReleaseTemporary(SpecRoughnessID);
}

CommandBuffer& DecalRendererSystem::GetBuffer(Camera& camera) {
  return m_Cameras.Restart(camera, CameraBuffers::Order::kDecals);
}

void DecalRendererSystem::ActualRenderPathChanget(Camera& camera) {
  // `nowDeferred` already holds the new path here. Once the camera is deferred again, `Restart`
  // attaches a new buffer.
  if (!nowDeferred) m_Cameras.Detach(camera);
}

void DecalRendererSystem::DrawArr(CommandBuffer* buffer, const std::vector<Ref<Decal>>& list) {
  for (const Ref<Decal>& decal : list) {
    if (!buffer) {
      decal->CreateGO(hCamera::cameraPlanes);
    } else if (std::shared_ptr<Mesh> mesh = decal->GetCanRender_DS(hCamera::cameraPlanes)) {
      buffer->DrawMesh(std::move(mesh), decal->matrixForRender, decal->mat_ds, 0, decal->matDeferredPassIndex);
    }
  }
}

}  // namespace kestro
