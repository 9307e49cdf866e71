/*
 * Keeps one description of the machine for the whole program and can fill one in from the
 * operating system. `Detect` only returns its findings; they take effect when passed to `Set`,
 * which mends unusable values before `Get` shows them.
 */
#include "engine/platform/Device.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

namespace kestro::device {
namespace {

DeviceDescription& Current() {
  static DeviceDescription description;
  return description;
}

/// From a locale's name, such as "ru_RU.UTF-8".
std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.size() == 2) return std::string(language);
    // The first variable that is not empty decides, even if it names no two-letter language:
    // "C.UTF-8" yields "C" and so "en", without a look at the next one.
    break;
  }
  return "en";
}

std::string HostName() {
  std::array<char, 256> name{};
  // The last byte is held back, so that a name cut short still ends in a zero.
  gethostname(name.data(), name.size() - 1);
  return name.data();
}

}  // namespace

const DeviceDescription& Get() { return Current(); }

void Set(DeviceDescription description) {
  const DeviceDescription usual;
  // Written as a negation so that a NaN is replaced too.
  if (!(description.dpi > 0)) description.dpi = usual.dpi;
  if (description.displays.empty()) description.displays = usual.displays;
  Current() = std::move(description);
}

DeviceDescription Detect() {
  constexpr long kBytesPerMb = 1 << 20;
  DeviceDescription description;
#ifndef NDEBUG
  description.debug_build = true;
#endif
  description.name = HostName();
  description.language = SystemLanguage();
  // `sysconf` answers -1 when it does not know the page count; that becomes 0, the mark for
  // unknown.
  description.memory_mb = static_cast<int>(std::max(0L, sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / kBytesPerMb);
  // The library may report 0 processors when it cannot tell.
  description.processor_count = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  return description;
}

bool IsSoftwareRasteriser(std::string_view graphics_name) {
  constexpr std::string_view kMarks[] = {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"};
  return std::ranges::any_of(kMarks,
                             [&](std::string_view mark) { return graphics_name.find(mark) != graphics_name.npos; });
}

}  // namespace kestro::device
