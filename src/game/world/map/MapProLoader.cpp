/*
 * Drives the map from the frame step: an update reads the map if this process has not done so yet,
 * copies the camera's place on the ground plan into MapPro and runs one streaming pass. Its object
 * is the root of what the types create, and they change its counters as they create, place and
 * pool.
 */
#include "game/world/map/MapProLoader.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/Radurido.h"
#include "game/core/components/OffsetManager.h"
#include "game/core/time/nTime.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLinks.h"

namespace kestro {

bool MapProLoader::canControlsLoad() {
  return me ? MapPro::loadIfOverPercent < 1 && MapPro::allLoadedByPercent : GroundLoader::isAllLoaded;
}

void MapProLoader::LoadBinary() {
  Unload();
  mapPro->LoadBinary();
}

void MapProLoader::Unload() {
  mapPro->Unload();
  // Goes from the last child down, because destroying one would shift the indices of those behind
  // it.
  for (int child = Object().ChildCount() - 1; child >= 0; --child) Object().Child(child).DestroyNow();
  Instance_Count = Used_Count = 0;
}

void MapProLoader::ApplyOffset() {
  Object().SetPosition(OffsetManager::globalToLocalAdd);
  mapPro->ApplyOffset();
}

void MapProLoader::UpdateLoading() {
  // A value of 2 skips two updates; the third takes it to -1 and runs.
  if (int& skips = skipUpdatesAfterCamMove_InstanciateBug; skips >= 0 && --skips >= 0) return;
  const nTime::Watch watch = nTime::Cur();
  if (!std::exchange(wasLoaded, true)) LoadBinary();
  MapPro::curCamPos = hCamera::firstCamPos.XZ();
  if (GetCanLoad()) mapPro->UpdateLoading();
  time_up = watch.Ms();
}

// With a detailed log the map waits its turn, so that its lines are not mixed with those of the ground.
bool MapProLoader::GetCanLoad() {
  constexpr float kQuietMs = 5000;
  if (MapPro::loggerLevel < mLogger::Level::Medium) return true;
  if (GroundLoader::isAllLoaded && (!Radurido::RealGame || MapProLinks::me)) return true;
  if (nTime::Ms() - lastTimePrint > kQuietMs) {
    lastTimePrint = nTime::Ms();
    LogInfo("{}", GroundLoader::isAllLoaded ? "MapProLoader.wait links" : "MapProLoader.wait GroundLoading");
  }
  return false;
}

void MapProLoader::WhenCreated() {
  me = this;
  curTr = Object();
  Instance_Count = Used_Count = 0;
}

void MapProLoader::WhenEnabled() {
  me = this;
  // The ramp starts again, so canControlsLoad stays false until it has come down below 1.
  MapPro::loadIfOverPercent = MapPro::kRampStart;
}

void MapProLoader::WhenDisabled() {
  if (!Object().IsActiveInScene()) Unload();
}

}  // namespace kestro
