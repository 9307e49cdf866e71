#pragma once

#include <string_view>

namespace kestro {

/// Keeps the local player's weapons from one run to the next.
class PlyaerOwnWeapones {
 public:
  static constexpr std::string_view key = "ownWeapone";

  static inline bool wasLoaded = false;
  static inline bool nowLoading_IgnoreSave = false;
  static inline bool skipSaves = false;  ///< While an actor's weapons are being taken away.

  static void Save();
  /// Gives the saved weapons to the local player's character, once.
  static void Load(bool canLoadForOnline);
  static void StartSinglMode() { wasLoaded = false; }
  /// The player has become somebody else, whose empty hands would be saved over his guns.
  static void GiveToNewCharacter();
  static void LoadWeaponesForOnline();
};

}  // namespace kestro
