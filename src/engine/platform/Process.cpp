#include "engine/platform/Process.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace kestro::process {
namespace {

std::vector<std::string> arguments;
std::atomic<bool> quit_requested = false;
bool has_focus = true;
std::function<void(std::string_view)> address_opener;

bool IsWebAddress(std::string_view address) {
  return (address.starts_with("https://") || address.starts_with("http://")) &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

const std::vector<std::string>& Arguments() { return arguments; }
void SetArguments(std::vector<std::string> given) { arguments = std::move(given); }
bool HasArgument(std::string_view argument) { return std::ranges::find(arguments, argument) != arguments.end(); }

void RequestQuit() { quit_requested = true; }
bool IsQuitRequested() { return quit_requested; }
void CancelQuit() { quit_requested = false; }

void SetFocus(bool focused) {
  if (std::exchange(has_focus, focused) != focused) scene::AnnounceFocus(focused);
}

BoundEvent<>& LowMemoryEvent() {
  static BoundEvent<> event;
  return event;
}

bool OpenAddress(std::string_view address) {
  return Guarded(Format("Cannot open \"{}\"", address), [&] {
    if (!IsWebAddress(address)) throw std::runtime_error("it is no web address");
    if (address_opener) return address_opener(address);
    if (SDL_OpenURL(std::string(address).c_str()) != 0) throw std::runtime_error(SDL_GetError());
  });
}

void SetAddressOpener(std::function<void(std::string_view)> opener) { address_opener = std::move(opener); }

size_t HandBackLibraryCode(size_t least_bytes) {
  FILE* maps = std::fopen("/proc/self/smaps", "re");
  if (!maps) return 0;
  struct Mapping {
    uintptr_t start = 0, end = 0;
    bool code = false;
    size_t resident_kb = 0, dirty_kb = 0;
  };
  size_t handed_back = 0;
  Mapping mapping;
  const auto hand_back = [&] {
    // A page that was ever written differs from the file, and would be lost.
    if (!mapping.code || mapping.end - mapping.start < least_bytes || mapping.resident_kb == 0 || mapping.dirty_kb > 0)
      return;
    if (madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED) == 0)
      handed_back += mapping.resident_kb << 10;
  };
  char line[512];
  while (std::fgets(line, sizeof line, maps)) {
    unsigned long start = 0, end = 0;
    char permissions[5] = "";
    unsigned long long offset = 0;
    char device[16] = "";
    unsigned long inode = 0;
    if (std::sscanf(line, "%lx-%lx %4s %llx %15s %lu", &start, &end, permissions, &offset, device, &inode) == 6) {
      hand_back();
      mapping = {start, end, inode != 0 && std::strcmp(permissions, "r-xp") == 0};
      continue;
    }
    size_t kilobytes = 0;
    if (std::sscanf(line, "Rss: %zu kB", &kilobytes) == 1) mapping.resident_kb = kilobytes;
    if (std::sscanf(line, "Private_Dirty: %zu kB", &kilobytes) == 1) mapping.dirty_kb = kilobytes;
  }
  hand_back();
  std::fclose(maps);
  return handed_back;
}

}  // namespace kestro::process
