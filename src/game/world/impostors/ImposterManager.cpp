/*
 * Turns what the distance job has prepared into pixels, once per hand-over. Render() first
 * restarts the atlas if that was asked for, then has the queued jobs take their pictures and runs
 * the atlas's commands, and last uploads the quads that show them. The job reads its limits from
 * the static copies in gDataWorker, while changes of quality and light arrive through calls of
 * their own. UpCurLight() and ApplyOffset() wait for the distance job before they touch what it
 * shares.
 */
#include "game/world/impostors/ImposterManager.h"

#include <utility>

#include "engine/render/Light.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "game/core/components/OffsetManager.h"
#include "game/core/debug/Statistics.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/time/nTime.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/environment/Weather.h"
#include "game/world/impostors/ImposterAtlas.h"
#include "game/world/impostors/ImposterJob.h"
#include "game/world/impostors/ImposterMesh.h"

namespace kestro {

void ImposterManager::gDataWorker::Update() {
  if (!instance_) return;
  maxCountPerFrame = instance_->maxPerFrame;
  minDistImposter = instance_->minDist;
}

void ImposterManager::WhenCreated() {
  instance_ = this;
  needReInit = false;
}

void ImposterManager::WhenStarted() {
  UpCurLight();
  UpQuality();
}

void ImposterManager::UpQuality() {
  // Rows are indexed by the preset's enum value, so their order must follow
  // SettingsQuality::Types. Row 2, for example, allows 8 pictures per frame and no impostor nearer
  // than 80 m.
  constexpr std::pair<int, float> kByPreset[] = {{5, 45}, {5, 50}, {8, 80}, {11, 110}, {14, 150}, {10, 150}};
  if (!instance_) return;
  const auto preset = SettingsValues::me ? SettingsQuality::GetType() : SettingsQuality::Types::Good;
  const auto [budget, distance] = kByPreset[static_cast<int>(preset)];
  if (budget == instance_->maxPerFrame && distance == instance_->minDist) return;
  LogInfo("Imposter Manager setMinDist {} maxPerFrame {}", distance, budget);
  instance_->maxPerFrame = budget;
  instance_->minDist = distance;
}

void ImposterManager::UpCurLight() {
  const Ref<Light> sun = Weather::lastSetCur ? Weather::lastSetCur->ourLight : nullptr;
  // The new sun is stored even while there are no quads to outdate; an unchanged one returns
  // before the wait for the job.
  if (std::exchange(curLight, sun) == sun || !ImposterMesh::instance()) return;
  DistanceManager::WaitForJob();
  for (ImposterJob* job : ImposterMesh::instance()->arr) job->OutdatePicture();
}

void ImposterManager::Render() {
  if (!instance_ || !ImposterAtlas::instance() || !ImposterMesh::instance()) return;
  const nTime::Watch watch = nTime::Cur();
  instance_->CheckOnReInit();
  instance_->TakePictures();
  ImposterMesh::instance()->ApplyMesh();
  Statistics::up_imposters += watch.Ms();
}

void ImposterManager::CheckOnReInit() {
  if (std::exchange(needReInit, false)) ImposterAtlas::instance()->Init();
}

void ImposterManager::ApplyOffset() {
  DistanceManager::WaitForJob();
  Object().SetPosition(-OffsetManager::curOffset);
  if (ImposterMesh* quads = ImposterMesh::instance()) quads->ApplyMesh();
}

void ImposterManager::TakePictures() {
  std::vector<ImposterJob*>& jobs = ImposterJob::GetListForRender_MainTr();
  if (jobs.empty()) return;
  for (ImposterJob* job : jobs) job->RenderIt_MainTh();
  renderCount += nHelp::Size(jobs);
  jobs.clear();

  // The quads are fogged by their own distance.
  const bool fog = std::exchange(render::GetEnvironment().fog, false);
  ImposterAtlas::instance()->ExecuteCommandBuffer();
  // Fog is a setting of the whole scene, so it stays off only while the commands run.
  render::GetEnvironment().fog = fog;
}

}  // namespace kestro
