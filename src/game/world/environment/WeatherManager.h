#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class Weather;
struct Bundle;

/// Keeps the weather presets by name, and moves on to the next one every nine minutes of play. The presets are its
/// children or, when it has none, the render-settings bundles.
class WeatherManager : public Component {
 public:
  /// One preset of the list.
  struct It {
    std::string name;
    Ref<Weather> loaded;
    std::string fileGUID;  ///< Of its bundle; empty for a child.
    bool wasStartLoad = false;
  };

  static inline Ref<WeatherManager> me;

  Transient<std::deque<It>> items;
  Transient<It*> cur;        ///< The one chosen; the lighting follows when it has loaded.
  float lastTimeChange = 0;  ///< Game time (ms).

  /// Does nothing for an unknown name.
  void MakeCurrentByName(std::string_view name);
  std::vector<std::string> GetNames() const;
  /// Once a frame.
  void UpdateSwitchByTime();
  /// Moves on early, at a moment when the player will not see the change.
  static void RandomIfNeed();
  /// Moves on to the next preset, and from the last to the first.
  static void DoRandom();
  /// Loads every preset that is not loaded yet, and makes none of them current.
  void LoadAll();
  /// Lists the bundles' presets, unless there is a list already.
  static void InitBundles();
  /// The sun flares only in third person, and not at the lowest object densities.
  static void CheckFlareEnabled();

  void WhenCreated() override;
  void WhenStarted() override { InitBundles(); }
  void FrameStep() override { LoadCurrent(); }

 private:
  void MakeCurrent(It& item);
  /// Asks once for the chosen preset's bundle, as soon as the ground no longer needs the loader.
  void LoadCurrent();
  void TakeBundle(It& item, const Bundle& bundle);
};

}  // namespace kestro
