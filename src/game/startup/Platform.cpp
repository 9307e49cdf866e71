/*
 * Works the project's name out at the first call and keeps it.
 */
#include "game/startup/Platform.h"

#include "engine/platform/Files.h"

namespace kestro::Platform {

const std::string& GetProjectName() {
  static const std::string name = files::DataFolder().parent_path().filename();
  return name;
}

}  // namespace kestro::Platform
