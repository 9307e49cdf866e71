#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kestro {

class AudioMixerLinks;

/// Creates the language table and the settings tree, and falls back to the fastest preset after a crash.
class Settings : public Component {
 public:
  enum class HardLevel { Easy, Normal, Hard };

  /// In the store from applying a preset until the game has shown that it runs with it.
  static constexpr std::string_view key_bad_settings = "maybe_bad_settings";

  static inline Ref<Settings> me;
  static inline int objects_dencity = 100;              ///< (%)
  static inline bool isDefferedRendering = true;        ///< The path that the camera is to use.
  static inline bool isActualDefferedRendering = true;  ///< The path that it does use; set by the HUD.
  static inline HardLevel hardLevel = HardLevel::Normal;
  static inline bool useImposters = true;
  static inline float time_check_bad_settings = 0;  ///< When the crash guard was armed (ms); 0 while it is clear.

  Ref<AudioMixerLinks> links;
  Ref<AudioMixerLinks> linksFromBundle;
  std::string linksGUID;        ///< The bundle that may bring further links.
  std::string LocalizationXml;  ///< The localisation document's path in the data folder.

  /// Arms the crash guard: a run that dies before it is cleared makes the next one start at Fastest.
  static void SettingsMayBeBad();
  static void SettingsAreOk();
  /// The device has less than 1,600 MB.
  static bool isLowMemory();
  static void UnloadAllUnused(bool unloadUnusedResourcesLiknks, bool prinInfo);
  /// The scene is drawn into a texture that the HUD shows, rather than straight to the screen.
  static bool isUseRender2Texture();
  /// Scales the damage that the player's car takes.
  static float curHardLevelMul();

  /// Once a frame: clears the crash guard when the game has run for long enough.
  void Up();

  void WhenCreated() override;
  void WhenStarted() override;
  void WhenDestroyed() override;

 private:
  static void CheckWasCrashLastTime(bool wasBadSettings);
};

}  // namespace kestro
