#pragma once

#include "content/templates/startup/Startup.h"
#include "engine/platform/Store.h"
#include "game/startup/settings/SettingsRender.h"
#include "harness/PlayTest.h"

namespace kestro {

/// Boots through the first scene into a game scene that holds the start-up managers and no city.
class StartupTest : public PlayTest {
 protected:
  /// `stored` is the settings document of an earlier run.
  void Start(DeviceDescription device = {}, std::optional<std::string> stored = {}) {
    Boot({.device = std::move(device), .prepare = [&] {
            if (stored) store::SetString(SettingsValues::kStoreKey, *stored);
            scene::Register("Misc", AddStartupManagers);
          }});
    ASSERT_TRUE(RunUntil([] { return SettingsValues::me != nullptr; }, 1s));
    RunFrames();
  }
  static std::string Get(std::string_view key) { return SettingsValues::me->FindValue(key)->GetValue(); }
  static void Set(std::string_view key, std::string_view text) { SettingsValues::me->FindValue(key)->SetValue(text); }
  /// For what the root object or the HUD would call in every frame.
  void RunCalling(Duration time, const std::function<void()>& each_frame) {
    for (int i = RoundToInt(static_cast<float>(time.count()) * 60); i > 0; --i) {
      RunFrames();
      each_frame();
    }
  }
};

}  // namespace kestro
