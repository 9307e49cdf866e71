/*
 * Loads announced sub-scenes one at a time. CheckOnLoad picks the most urgent scene that is needed
 * and starts its routine, while needLoad starts one by name; `onLoading` blocks further loads
 * until the routine ends or its object is deactivated. Deferred scenes are passed over shortly
 * after a load and while an ordinary one is needed.
 */
#include "game/world/scenes/Scenes.h"

#include <algorithm>

#include "engine/canvas/Gui.h"
#include "engine/scene/Scene.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/Radurido.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManagerTools.h"
#include "game/startup/Loading.h"
#include "game/startup/Platform.h"
#include "game/world/scenes/SceneLoaded.h"

namespace kestro {

void Scenes::CheckOnLoad() {
  curY = 10;
  if (nowBusy() || (Loading::me && !Loading::me->canLoadScenes)) return;
  const bool defer_others = DeferredOnesMustWait();
  Scenes* chosen = nullptr;
  // Starting at 99 shuts out scenes that are not needed. The comparison is strict, so with
  // priorities 5, 2 and 2 the first of the two 2s wins.
  int best = kNeverPriority;
  for (const Ref<Scenes>& announcement : _instances) {
    if (defer_others && announcement->canDefferedLoadInEditor) continue;
    const int urgency = announcement->getPriorityOnLoad();
    if (urgency < 0 || urgency >= best) continue;
    best = urgency;
    chosen = announcement;
  }
  if (chosen) chosen->Load();
}

bool Scenes::DeferredOnesMustWait() {
  const float pause_ms = Platform::isOS() ? 1000 : 0;
  // Even with a pause of 0, the frame in which a load ended still counts as too early.
  if (nTime::GameThisFrame - lastTimeLoad <= pause_ms) return true;
  return std::ranges::any_of(_instances, [](const Ref<Scenes>& announcement) {
    return !announcement->canDefferedLoadInEditor && announcement->isNeedLoad();
  });
}

bool Scenes::needLoad(std::string_view byName) {
  for (const Ref<Scenes>& announcement : _instances) {
    if (announcement->sceneName != byName) continue;
    if (announcement->isLoaded) return true;
    // The call that starts the load returns false, so the caller has to ask again until the scene
    // is there.
    announcement->Load();
    break;
  }
  return false;
}

bool Scenes::isNeedLoad() const {
  if (isLoaded || !IsActiveAndEnabled()) return false;
  if ((disableInEditor && Platform::isEditor()) || (loadOnlyIfReadGame && !Radurido::RealGame)) return false;
  // A box whose diagonal is under one unit counts as empty, so a box of size zero needs no camera
  // inside it.
  return bounds.Size().Length() < 1 || bounds.Contains(hCamera::firstCamPos);
}

void Scenes::Load() {
  if (!isLoaded && !nowBusy()) StartRoutine(LoadInternal());
}

void Scenes::DrawProgress() const {
  constexpr float kLineHeight = 50;
  if (onLoading != this || !Platform::isDebugBuild()) return;
  gui::Label({30, curY, 100, 100}, Format("Load  {} {}", sceneName, loadVal));
  curY += kLineHeight;
}

Routine Scenes::LoadInternal() {
  onLoading = this;
  // If a marker shows that the scene is already present, loading is skipped and no second copy is
  // added.
  if (!SceneLoaded::isLoad(sceneName)) {
    LogInfo("LoadScene: {}", sceneName);
    const auto load = scene::LoadOverFrames(sceneName, scene::LoadMode::kAdditive);
    // A developer gets time to see what is loading.
    const float earliest_end = nTime::Ms() + (Platform::isDebugBuild() ? 3000 : 0);
    // Both conditions must be met: in a debug build a load that is done after 500 ms still holds
    // the turn until 3000 ms have passed.
    while (!load->done || nTime::Ms() < earliest_end) {
      loadVal = ToInt(load->progress * 100);
      co_await NextFrame{};
    }
  }
  isLoaded = true;
  lastTimeLoad = nTime::GameThisFrame;
  onLoading = nullptr;
}

void Scenes::WhenCreated() {
  _instances.push_back(this);
  if (!scene::IsRegistered(sceneName)) {
    // Marking an unknown scene as loaded keeps it from being tried, and needLoad reports true
    // instead of making its caller wait forever.
    isLoaded = true;
    LogWarning("Cant find scene {}", sceneName);
  } else if (NetManagerTools::isCommandLineArgHaveServerStr()) {
    isLoaded = true;
    scene::LoadNow(sceneName, scene::LoadMode::kAdditive);
    LogInfo("Load Scene immidiatly: {}", sceneName);
  }
}

// The routine dies with its object, but the scene still arrives, and the others must get their turn.
void Scenes::WhenDisabled() {
  // If the object is still active in the scene, the load is left to finish by itself.
  if (onLoading != this || Object().IsActiveInScene()) return;
  isLoaded = true;
  onLoading = nullptr;
}

}  // namespace kestro
