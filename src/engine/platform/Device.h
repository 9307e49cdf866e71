#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestro {

enum class OperatingSystem { kLinux, kWindows, kMacOs, kAndroid, kIPhone, kWeb };

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

/// The machine and the build, as the game sees them. The defaults are those of a plain desktop.
struct DeviceDescription {
  OperatingSystem system = OperatingSystem::kLinux;
  bool editor = false;                         ///< Running inside an authoring tool.
  bool debug_build = false;                    ///< Developer aids are on.
  std::string application_id = "kestro.main";  ///< What the build is installed as.
  std::string name = "Desktop";                ///< The machine's own name.
  std::string language = "en";                 ///< Two lower-case letters.
  std::string graphics_name;                   ///< Empty without graphics.
  int memory_mb = 8192;                        ///< 0 when unknown.
  int processor_count = 4;
  float dpi = 96;                                   ///< Never 0.
  std::vector<PixelSize> displays = {{1280, 720}};  ///< Native sizes; never empty.
  bool touch_screen = false;
  bool touch_pressure = false;  ///< Touches report how hard they press.
};

namespace device {

const DeviceDescription& Get();
/// Start-up sets the real machine's description; a test may pose as any other.
void Set(DeviceDescription description);
/// Asks the operating system. Opening the display adds what only it can know.
DeviceDescription Detect();
/// Whether a graphics driver of this name draws with the processor, as on a machine without a graphics card.
bool IsSoftwareRasteriser(std::string_view graphics_name);

}  // namespace device
}  // namespace kestro
