/*
 * Carries one ground tile from request to scene object and back, driven by GroundLoader's repeated
 * calls. LoadIfNeed starts a request on one call and takes its result on a later one.
 * UpdateVisible then follows the range flag, and Clear returns the tile to the state in which
 * LoadIfNeed asks again.
 */
#include "game/world/ground/GroundItem.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"
#include "game/actors/CreateUserInput.h"
#include "game/core/Consts.h"
#include "game/core/time/nTime.h"
#include "game/startup/settings/Settings.h"
#include "game/ui/hud/GameUI.h"
#include "game/world/Initializer.h"
#include "game/world/ground/GroundLoader.h"

namespace kestro {

GroundItem::GroundItem(GroundLoader& loader, int column, int row) : ground(loader), x(column), z(row) {}

std::string GroundItem::PathOf(int column, int row) { return Format("Ground/x {} z {}", column, row); }

void GroundItem::LoadIfNeed(bool ForceLoad) {
  if (isLoaded) return;
  if (loading) {
    if (loading->IsDone()) SetObject(loading->GetTemplate());
  } else if (ForceLoad || !isBisyLoading()) {
    loading = assets::RequestTemplate(PathOf(x, z), Consts::LoadingPriority::Grond);
  }
}

// One request below 70 percent holds back the unforced ones: progress 0.5 blocks, while 0.8 lets
// the next tile start.
bool GroundItem::isBisyLoading() const {
  constexpr float kNearlyDone = 0.7f;
  return std::ranges::any_of(ground->items, [](const auto& entry) {
    return entry.second.loading && entry.second.loading->Progress() < kNearlyDone;
  });
}

void GroundItem::SetObject(const SceneObject* asset) {
  const nTime::WorkWatch watch;
  loading.reset();
  // Set even for a null asset; otherwise an empty place would be requested again and again.
  isLoaded = isVisibled = true;
  if (asset) Instanciated = asset->Clone(&ground->Object());
  if (GameUI::me && !std::exchange(ground->wasCenterLoaded, true) && CreateUserInput::me) {
    CreateUserInput::me->AlignInEditorIfNeed();
  }
  Initializer::AddTime(watch.Ms());
}

void GroundItem::UpdateVisible() {
  if (!Instanciated || isVisibled == !canHide) return;
  isVisibled = !canHide;
  Instanciated->SetActive(isVisibled);
  if (!isVisibled && Settings::isLowMemory()) Clear();
}

// The count is shared by the tiles: the sixteenth call runs the clean-up and starts it again from
// 0.
void GroundItem::Clear() {
  constexpr int kMostBeforeCleanUp = 15;
  loading.reset();
  if (Instanciated) std::exchange(Instanciated, nullptr)->Destroy();
  templates::Release(PathOf(x, z));
  isLoaded = false;
  if (++unloadCount <= kMostBeforeCleanUp) return;
  unloadCount = 0;
  Settings::UnloadAllUnused(false, true);
}

}  // namespace kestro
