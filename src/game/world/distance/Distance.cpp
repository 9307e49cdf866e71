/*
 * Ties a scene object to a `DistanceWorker`, whose reports switch the object's renderers on and
 * off. Without an impostor the renderers follow visibility; with one they follow only the
 * impostor's own use events. The worker is shared with the distance job and may outlive this
 * component, so its handlers are cut on destruction.
 */
#include "game/world/distance/Distance.h"

#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/debug/Statistics.h"
#include "game/net/NetManager.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/impostors/ImposterJob.h"

namespace kestro {

void Distance::SetValue(Side side, float value) {
  distances.at(static_cast<size_t>(side)) = value;
  if (!worker) return;
  // The job reads the worker's areas, so they may only be replaced while none runs.
  DistanceManager::WaitForJob();
  worker->distances = distances;
}

void Distance::eventVisibleChanged(bool visible) {
  if (!imposter_job) ShowRenderers(visible);
}

void Distance::SetUseImposter(bool useImposter) { Statistics::imposter_enable_disable += ShowRenderers(!useImposter); }

void Distance::WhenCreated() {
  // A new worker counts as hidden and reports only changes, so the renderers have to start hidden
  // too.
  ShowRenderers(false);
  for (const Ref<MeshRenderer>& renderer : lod_1) {
    if (renderer) renderer->Object().SetActive(false);
  }
  if (const Ref<LodGroup> group = Object().Get<LodGroup>()) group->Destroy();
  if (NetManager::isServer()) return;

  worker = std::make_shared<DistanceWorker>(distances, [this](bool visible) { eventVisibleChanged(visible); });
  worker->SetTr(&Object());
  // Asked only after `SetTr`, because the automatic choice needs the object's scale: a 4 m² top at
  // scale 2 counts as 4 x 2 x 2 = 16 m², which is enough.
  if (!WantsImposter()) return;
  imposter_job = std::make_shared<ImposterJob>(*worker, lod_0);
  worker->SetImposterJob(imposter_job, [this](bool use) { SetUseImposter(use); });
}

void Distance::WhenEnabled() {
  if (!worker) return;
  // The object may have moved while disabled, and enabling evaluates at once, so the pose is read
  // first.
  worker->SetTr(&Object());
  worker->SetDistanceWokrerEnable(true);
}

void Distance::WhenDisabled() {
  if (worker) worker->SetDistanceWokrerEnable(false);
}

void Distance::WhenDestroyed() {
  // The handlers capture `this`, and the job may still hold the worker.
  if (worker) worker->Reset();
}

bool Distance::WantsImposter() const {
  constexpr float kLargeFace = 10;  // (m²)
  if (imposterType == ImposterType::Auto) return worker->GetMaxDistanceByScale() >= kLargeFace;
  return imposterType == ImposterType::Use;
}

int Distance::ShowRenderers(bool shown) const {
  int count = 0;
  for (const Ref<MeshRenderer>& renderer : lod_0) {
    if (!renderer) continue;
    renderer->SetEnabled(shown);
    ++count;
  }
  return count;
}

}  // namespace kestro
