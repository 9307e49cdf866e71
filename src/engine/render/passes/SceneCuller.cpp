/*
 * Sorts the running renderers into those that the camera sees and those that cast shadows. Levels
 * of detail are chosen first, because they decide which renderers are hidden; then the lists are
 * gathered, and the listeners on visible objects are called. If there were listeners, the lists
 * are built afresh. The candidates hold plain pointers, so they last only while their renderers
 * do.
 */
#include "engine/render/passes/SceneCuller.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

bool Touches(const Frustum& frustum, const SceneCuller::Candidate& candidate) {
  // A box is rejected only if it lies wholly behind one plane: with a reach of 3, a centre 2
  // behind still passes.
  return std::ranges::all_of(frustum.planes, [&](const Plane& plane) {
    return plane.SignedDistance(candidate.center) >= -candidate.Reach(plane.normal);
  });
}

}  // namespace

void SceneCuller::Cull(Camera& camera) {
  const Ref<Camera> survivor = camera;
  for (LodGroup* group : LodGroup::Running()) group->Show(group->LevelFor(camera));
  Gather(camera);
  // The callbacks may have moved, hidden or destroyed anything.
  if (Announce(camera) && survivor) Gather(camera);
}

void SceneCuller::MarkSeen(MeshRenderer& renderer) { renderer.last_seen_picture_ = picture; }

SceneCuller::Candidate SceneCuller::Measure(MeshRenderer& renderer) {
  // The world box is kept between pictures and measured again only when marked stale or when the
  // mesh has a new revision.
  if (renderer.culling_stale_ || renderer.culled_revision_ != renderer.mesh_->Revision()) {
    renderer.culling_bounds_ = renderer.WorldBounds();
    renderer.culled_revision_ = renderer.mesh_->Revision();
    renderer.culling_stale_ = false;
  }
  return {renderer.culling_bounds_.Center(), renderer.culling_bounds_.HalfSize(), &renderer};
}

void SceneCuller::Gather(const Camera& camera) {
  visible_.clear();
  casters_.clear();
  const Frustum frustum = camera.ViewFrustum();
  const bool every_layer = camera.layer_mask == ~0u;
  for (MeshRenderer* renderer : MeshRenderer::Running()) {
    if (renderer->hidden_by_lod_ || !renderer->mesh_) continue;
    if (!every_layer && !(camera.layer_mask >> renderer->Object().Layer() & 1)) continue;
    const Candidate candidate = Measure(*renderer);
    // Comes before the frustum test, since something out of view may still throw its shadow into
    // it.
    if (renderer->shadows != ShadowCasting::kOff) casters_.push_back(candidate);
    if (renderer->shadows == ShadowCasting::kShadowsOnly || !Touches(frustum, candidate)) continue;
    visible_.push_back(candidate);
    MarkSeen(*renderer);
  }
}

bool SceneCuller::Announce(Camera& camera) {
  // The listeners are collected as `Ref`s before any runs, because a callback may destroy others,
  // or the camera.
  listeners_.clear();
  for (const Candidate& candidate : visible_) {
    for (const auto& component : candidate.renderer->Object().Components()) {
      if (component->Overrides(Callback::kBeforeCameraRenders)) listeners_.push_back(component.get());
    }
  }
  const Ref<Camera> survivor = camera;
  for (Component* listener : listeners_) {
    if (!survivor || !listener || !listener->IsActiveAndEnabled()) continue;
    listener->RunGuarded([&] { listener->BeforeCameraRenders(camera); });
  }
  return !listeners_.empty();
}

}  // namespace kestro
