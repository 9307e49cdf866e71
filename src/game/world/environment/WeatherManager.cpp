/*
 * Keeps a list of weather presets, found below its object or named by bundles, and makes one
 * current by name, in turn or after a time. MakeCurrent applies a loaded preset at once, and
 * otherwise asks for its download; TakeBundle then applies it if it is still the current one.
 * Until that moment the old weather stays. `cur` and the download callbacks hold addresses of list
 * elements, so the list must be one that, like a deque, keeps them valid when it grows at its end.
 */
#include "game/world/environment/WeatherManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/SceneObject.h"
#include "game/actors/camera/Cam.h"
#include "game/core/Radurido.h"
#include "game/core/time/nTime.h"
#include "game/startup/settings/Settings.h"
#include "game/ui/hud/GameUI.h"
#include "game/world/environment/Weather.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/packages/DownloadAssetBundle.h"

namespace kestro {
namespace {

constexpr std::string_view kFirstPreset = "Main";
// Nine minutes, against six for the early switch in RandomIfNeed.
constexpr float kSwitchMs = 540'000;
constexpr float kEarlySwitchMs = 360'000;

}  // namespace

void WeatherManager::WhenCreated() {
  me = this;
  for (const Ref<Weather>& preset : Object().GetAllBelow<Weather>(Inactive::kInclude)) {
    It& item = items.emplace_back(It{.name = preset->Name(), .loaded = preset});
    // The last active preset wins, until the call below finds the first preset by name.
    if (preset->Object().IsActive()) cur = &item;
  }
  MakeCurrentByName(kFirstPreset);
}

void WeatherManager::InitBundles() {
  // Bundles are listed only when no presets were found below the object; a filled list also ends
  // any repeated call here.
  if (!me || !me->items.empty()) return;
  if (Radurido::RealGame && DownloadAssetBundle::me) {
    for (const Bundle* bundle : DownloadAssetBundle::me->renderSettings)
      me->items.push_back({.name = std::filesystem::path(bundle->fname).stem(), .fileGUID = bundle->fileGUID});
  }
  me->MakeCurrentByName(kFirstPreset);
}

std::vector<std::string> WeatherManager::GetNames() const {
  std::vector<std::string> names;
  for (const It& item : items) names.push_back(item.name);
  return names;
}

void WeatherManager::MakeCurrentByName(std::string_view name) {
  const auto found = std::ranges::find(items, name, &It::name);
  if (found != items.end()) MakeCurrent(*found);
}

void WeatherManager::UpdateSwitchByTime() {
  if (nTime::GameThisFrame - lastTimeChange > kSwitchMs) DoRandom();
}

void WeatherManager::RandomIfNeed() {
  if (me && nTime::GameThisFrame - me->lastTimeChange > kEarlySwitchMs) DoRandom();
}

void WeatherManager::DoRandom() {
  if (!me) return;
  std::deque<It>& list = me->items;
  for (size_t i = 0; i < list.size(); ++i) {
    // Takes the next in the list and wraps round: of three, index 2 leads to (2 + 1) % 3 = 0.
    // Without a current preset nothing happens.
    if (&list[i] == me->cur) return me->MakeCurrent(list[(i + 1) % list.size()]);
  }
}

void WeatherManager::CheckFlareEnabled() {
  constexpr int kLowDensity = 20;
  if (!GameUI::me || !me || !Cam::me) return;
  const bool flare = !Cam::isFirstPerson() && Settings::objects_dencity > kLowDensity;
  for (const It& item : me->items) {
    if (item.loaded) item.loaded->SetFlareEnable(flare);
  }
}

void WeatherManager::MakeCurrent(It& item) {
  // Set even if the preset must still load, so a failed download is followed by a full wait, not
  // by a new switch each frame.
  lastTimeChange = nTime::GameThisFrame;
  cur = &item;
  if (!item.loaded) return LoadCurrent();
  // Only now does the old sun go, so that the world is never without one.
  for (const It& other : items) {
    if (other.loaded && &other != &item) other.loaded->Object().SetActive(false);
  }
  item.loaded->MakeCurrent();
}

void WeatherManager::LoadCurrent() {
  // Returns before `wasStartLoad` is set while the ground is loading, so that a later call can
  // still start the download.
  if (!cur || cur->wasStartLoad || !GroundLoader::isAllLoaded) return;
  It& item = *cur;
  item.wasStartLoad = true;
  if (item.loaded || item.fileGUID.empty()) return;
  // The manager may be gone when the bundle arrives, hence the test in the callback.
  DownloadAssetBundle::DownloadByGUID(item.fileGUID, [manager = Ref<WeatherManager>(this), &item](Bundle* bundle) {
    if (manager) manager->TakeBundle(item, *bundle);
  });
}

void WeatherManager::LoadAll() {
  for (It& item : items) {
    // The exchange marks the item and skips it if it was marked before; it runs last, so an item
    // without a GUID stays unmarked.
    if (item.loaded || item.fileGUID.empty() || std::exchange(item.wasStartLoad, true)) continue;
    DownloadAssetBundle::DownloadByGUID(item.fileGUID, [manager = Ref<WeatherManager>(this), &item](Bundle* bundle) {
      if (manager) manager->TakeBundle(item, *bundle);
    });
  }
}

void WeatherManager::TakeBundle(It& item, const Bundle& bundle) {
  const Ref<SceneObject> original = bundle.FirstObject();
  if (!original) return LogWarning("WeatherManager, bundle is null, for {}", item.name);
  if (!original->Get<Weather>()) return LogWarning("WeatherManager, now found Weather in bundle, for {}", item.name);

  item.loaded = original->Clone(&Object())->Get<Weather>();
  // `cur` may have moved on during the download; the clone is then kept inactive for later.
  // Otherwise `loaded` is now set, so MakeCurrent applies it without asking for a download again.
  if (&item == cur) {
    MakeCurrent(item);
  } else {
    item.loaded->Object().SetActive(false);
  }
  // The newcomer missed earlier flare changes.
  CheckFlareEnabled();
}

}  // namespace kestro
