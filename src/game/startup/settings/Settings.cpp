/*
 * Owns the language table and the settings tree, and guards against a preset that the game does
 * not survive. The guard is a key in the store: applying a preset writes it, and a long enough run
 * or an orderly end deletes it. A key that is already there at the start means that the last run
 * got to neither, so the fastest preset is forced.
 */
#include "game/startup/settings/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/hVR.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManagerTools.h"
#include "game/startup/LocalizationManager.h"
#include "game/startup/audio/AudioMixerLinks.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/ui/hud/GameUI.h"
#include "game/world/packages/DownloadAssetBundle.h"
#include "game/world/packages/LinkResourceFile.h"

namespace kestro {
namespace {

/// A game that has run this long with a preset can cope with it.
constexpr float kProvenAfterMs = 50'000;

// Both outlive the component: others still read them while the scene is being destroyed.
std::unique_ptr<LocalizationManager> language_table;
std::unique_ptr<SettingsValues> tree;

}  // namespace

void Settings::WhenCreated() {
  if (me) return Object().Destroy();
  me = this;
  const bool was_bad = store::Has(key_bad_settings);  // Building the tree arms the guard again.
  language_table = std::make_unique<LocalizationManager>(files::ReadDataText(LocalizationXml).value_or(""));
  tree = std::make_unique<SettingsValues>();
  CheckWasCrashLastTime(was_bad);
}

void Settings::WhenStarted() {
  SettingsValues::Sound::UpListnerVolume();
  // The bundle may arrive after this component is gone, hence the check of `self`. The volume is
  // set again then, as the mixer links may have changed.
  DownloadAssetBundle::DownloadByGUID(linksGUID, [self = Ref(this)](DownloadAssetBundle::Bundle* bundle) {
    if (self && bundle) self->linksFromBundle = bundle->FindByType<AudioMixerLinks>();
    SettingsValues::Sound::UpListnerVolume();
  });
}

void Settings::WhenDestroyed() {
  if (me == this) me = nullptr;
  // An orderly end is no crash, so even a short run must not force the fastest preset on the next
  // one.
  SettingsAreOk();
}

void Settings::CheckWasCrashLastTime(bool wasBadSettings) {
  if (wasBadSettings) {
    LogInfo("key_bad_settings exists in pres, set quality to Fastest");
    tree->render->quality.ForceResetToFastest();
    tree->Save();
  }
  // Armed at every start, so that a crash while loading counts too.
  SettingsMayBeBad();
}

void Settings::SettingsMayBeBad() {
  time_check_bad_settings = Max(nTime::Ms(), 1);  // The clock may only just have started, and 0 means "clear".
  // Arming an armed guard only restarts the clock and spares the store a write.
  if (store::Has(key_bad_settings)) return;
  store::SetInt(key_bad_settings, 1);
  store::Save();
}

void Settings::SettingsAreOk() {
  time_check_bad_settings = 0;
  if (!store::Has(key_bad_settings)) return;
  store::Delete(key_bad_settings);
  store::Save();
}

void Settings::Up() {
  // Armed at 10,000 ms, the guard clears in the first frame after 60,000 ms, unless another preset
  // restarts the count.
  if (time_check_bad_settings > kFloatEpsilon && nTime::Ms() - time_check_bad_settings > kProvenAfterMs)
    SettingsAreOk();
}

bool Settings::isLowMemory() {
  constexpr int kEnoughMb = 1600;
  static bool isPrint = false;
  const int memory = device::Get().memory_mb;
  // A size of 0 does not count as low.
  const bool low = memory > 0 && memory < kEnoughMb;
  if (low && !isPrint) LogWarning("Low memory: {}", memory);
  isPrint |= low;
  return low;
}

void Settings::UnloadAllUnused(bool unloadUnusedResourcesLiknks, bool prinInfo) {
  if (unloadUnusedResourcesLiknks) LinkResourceFile::UnloadUnused();
  assets::ReleaseUnused();
  if (prinInfo && GameUI::me) GameUI::me->ShowPopup("Optimize Memory", 2, true);
}

bool Settings::isUseRender2Texture() {
  // Each of these three rules out the texture, whatever follows. Past them, a resolution of 80
  // gives true, and 100 does so only with a virtual screen.
  if (!SettingsValues::Render::FullScreenGUI::enabled || NetManagerTools::isCommandLineArgBatchmode() ||
      hVR::isVrNoVirtualScreen()) {
    return false;
  }
  return hVR::isVirtualScreen() || SettingsResolution::val != 100;
}

float Settings::curHardLevelMul() {
  // In the order of `HardLevel`: damage of 50 becomes 15 on Easy and 30 on Normal.
  constexpr float kByLevel[] = {0.3f, 0.6f, 1};
  return kByLevel[static_cast<int>(hardLevel)];
}

}  // namespace kestro
