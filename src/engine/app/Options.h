#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/Display.h"

namespace kestro {

/// How the program is to run. What is empty takes its usual value.
struct Options {
  display::Kind display = display::Kind::kWindow;
  std::optional<PixelSize> window_size;
  bool sound = true;  ///< Only a window ever has sound.
  std::filesystem::path data_folder;
  std::filesystem::path profile_folder;
  std::filesystem::path log_file;
  std::string store_name = "player";  ///< Each server has a store of its own.
  std::string scene;
  int frame_limit = 0;               ///< Logic frames to run before quitting; 0 for no limit.
  std::filesystem::path screenshot;  ///< Where the last of those frames is saved.
  std::string answer;                ///< Of --help and --version: a text to print in place of running.
  /// For tests: loads finish in the next frame, and the machine's own pads and signals are left alone.
  bool repeatable = false;
};

/// Throws `StartupError` for an option that is unknown or lacks its value.
Options ParseOptions(std::span<const std::string> arguments);

}  // namespace kestro
