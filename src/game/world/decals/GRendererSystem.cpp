/*
 * Records, for a deferred camera, a command buffer that draws the filed `GRenderer` meshes in
 * three passes: into albedo, into normals, then into both at once. The lists are shared statics,
 * which the renderers enter and leave as they are enabled and disabled. `Init` must run first, as
 * the mesh it makes keeps this object in view of the cameras.
 */
#include "game/world/decals/GRendererSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

void GRendererSystem::Init() {
  constexpr float kFar = 9999999, kDepth = -500;
  // Two of the three corners coincide, so the triangle has no area and covers no pixel.
  const auto mesh = Mesh::Create(
      {.positions = {{-kFar, kDepth, -kFar}, {kFar, kDepth, kFar}, {kFar, kDepth, kFar}}, .submeshes = {{0, 1, 2}}});
  // Bounds as flat as the triangle would be missed by a camera that looks up or not far.
  mesh->SetBounds(Bounds::Around({}, Vec3::kOne * kFar));
  Object().GetOrAdd<MeshRenderer>().SetSharedMesh(mesh);
}

void GRendererSystem::BeforeCameraRenders(Camera& camera) {
  static const PropertyId kNormalsCopy = "_NormalsCopy";
  constexpr SurfaceBuffer mrt[] = {SurfaceBuffer::kAlbedo, SurfaceBuffer::kNormals};
  if (camera.ActualPath() != RenderPath::kDeferred) return;

  CommandBuffer& buffer = m_Cameras.Restart(camera, CameraBuffers::Order::kTyreMarks);
  buffer.TakeTemporary(kNormalsCopy);
  // Copied before the first draw, so it holds the normals as they were without these meshes. A
  // target can't be sampled while it is written.
  buffer.Copy(SurfaceBuffer::kNormals, kNormalsCopy);
  buffer.SetTarget(SurfaceBuffer::kAlbedo);
  DrawArr(buffer, GRenderer::Arr::m_sDiffuse);
  buffer.SetTarget(SurfaceBuffer::kNormals);
  DrawArr(buffer, GRenderer::Arr::m_sNormals);
  buffer.SetTargets(mrt);
  DrawArr(buffer, GRenderer::Arr::m_sBoth);
  buffer.ReleaseTemporary(kNormalsCopy);
}

void GRendererSystem::DrawArr(CommandBuffer& buffer, const GRenderer::Arr::List& list) {
  for (const Ref<GRenderer>& renderer : list) {
    // A renderer is listed once enabled, but has no mesh until its first frame.
    if (!renderer->mesh) continue;
    buffer.DrawMesh(renderer->mesh->SharedMesh(), renderer->Object().LocalToWorld(), renderer->m_Material);
  }
}

}  // namespace kestro
