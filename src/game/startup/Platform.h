#pragma once

#include <string>

#include "engine/platform/Device.h"

/// What kind of build this is, and what it runs on.
namespace kestro::Platform {

inline bool isEditor() { return device::Get().editor; }
inline bool isDebugBuild() { return device::Get().debug_build; }
/// The game itself, not the editor, runs on this system.
inline bool IsPlayerOn(OperatingSystem system) { return !isEditor() && device::Get().system == system; }

inline bool isWin() { return IsPlayerOn(OperatingSystem::kWindows); }
inline bool isLinux() { return IsPlayerOn(OperatingSystem::kLinux); }
inline bool isOSX() { return IsPlayerOn(OperatingSystem::kMacOs); }
inline bool isAndroid() { return IsPlayerOn(OperatingSystem::kAndroid); }
/// An iPhone.
inline bool isOS() { return IsPlayerOn(OperatingSystem::kIPhone); }
inline bool isWebGL() { return IsPlayerOn(OperatingSystem::kWeb); }

inline bool isPC() { return isWin() || isLinux() || isOSX(); }
/// A build for the PC store.
inline bool isSteam() { return isPC(); }
inline bool isNeedExitButton() { return isSteam(); }
inline bool isSupportsRewardedAds() { return !isPC(); }
/// A phone.
inline bool isWorkOnBattarey() { return isAndroid() || isOS(); }
inline bool isServerProject_InEditor() { return false; }
inline bool isAndroidPoroject_InEditor() { return false; }

/// The name of the folder that holds the data folder.
const std::string& GetProjectName();

}  // namespace kestro::Platform
