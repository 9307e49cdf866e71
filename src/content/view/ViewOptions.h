#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace kestro::view {

/// What `kestro-view` was asked to show.
struct ViewOptions {
  std::vector<std::string> subjects;  ///< Template paths and ".glb" files of the data folder.
  std::vector<std::string> nodes;     ///< When given, only objects whose names start so are shown.
  std::string output = "view.png";
  int width = 1500;  ///< Of the whole sheet (pixels).
  int height = 760;
  std::vector<Vec2> sides;  ///< Yaw and pitch of each view (degrees); yaw 0 looks at the front.
  std::optional<Vec3> eye;
  std::optional<Vec3> target;
  float field_of_view = 0;  ///< Vertical (degrees); 0 chooses one.
  bool together = false;    ///< The subjects share one scene instead of being shown in turn.
  bool night = false;
  bool ground = true;
  bool deferred = false;
  bool help = false;
};

extern const char* const kUsage;

/// Throws `StartupError` for what it cannot use.
ViewOptions ParseViewOptions(std::span<const std::string_view> arguments);

}  // namespace kestro::view
