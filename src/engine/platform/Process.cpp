#include "engine/platform/Process.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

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
  // The list of mappings and the page table of the few large ones take a millisecond or so, where the system's full
  // account of every mapping takes tens of milliseconds in a game with a thousand of them.
  FILE* maps = std::fopen("/proc/self/maps", "re");
  if (!maps) return 0;
  const int pages = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  const size_t page_size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  size_t handed_back = 0;
  std::vector<uint64_t> entries;
  char line[4096];  // A path is at most this long.
  while (pages >= 0 && std::fgets(line, sizeof line, maps)) {
    unsigned long start = 0, end = 0;
    char permissions[5] = "";
    unsigned long long offset = 0;
    char device[16] = "";
    unsigned long inode = 0;
    if (std::sscanf(line, "%lx-%lx %4s %llx %15s %lu", &start, &end, permissions, &offset, device, &inode) != 6 ||
        inode == 0 || std::strcmp(permissions, "r-xp") != 0 || end - start < least_bytes) {
      continue;
    }
    // A page in the table: bit 63 when it is resident, bit 61 while it is still the file's own and not a private copy.
    entries.resize((end - start) / page_size);
    const ssize_t wanted = static_cast<ssize_t>(entries.size() * sizeof(uint64_t));
    if (pread(pages, entries.data(), wanted, static_cast<off_t>(start / page_size * sizeof(uint64_t))) != wanted)
      continue;
    constexpr uint64_t kResident = uint64_t{1} << 63, kFilePage = uint64_t{1} << 61;
    size_t resident = 0;
    bool written = false;
    for (const uint64_t entry : entries) {
      resident += (entry & kResident) != 0;
      written |= (entry & kResident) && !(entry & kFilePage);
    }
    // A page that was ever written differs from the file, and would be lost.
    if (resident == 0 || written) continue;
    if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0) handed_back += resident * page_size;
  }
  if (pages >= 0) close(pages);
  std::fclose(maps);
  return handed_back;
}

}  // namespace kestro::process
