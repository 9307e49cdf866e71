#include "engine/platform/Process.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace kestro::process {
namespace {

std::vector<std::string> arguments;
std::atomic<bool> quit_requested = false;
bool has_focus = true;
std::function<void(std::string_view)> address_opener;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
constexpr bool kOwnAllocator = __has_feature(address_sanitizer) || __has_feature(memory_sanitizer);
#else
constexpr bool kOwnAllocator = false;
#endif

bool Contains(const char* text, std::string_view part) {
  return text && std::string_view(text).find(part) != std::string_view::npos;
}

/// Whether the system hands out large pages to memory that asks for them.
bool LargePagesOnRequest() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  const std::string modes(std::istreambuf_iterator<char>(setting), {});
  return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
}

bool IsWebAddress(std::string_view address) {
  return (address.starts_with("https://") || address.starts_with("http://")) &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

void UseLargePages(char** argv) {
  // The allocator reads its settings once, as the program is loaded, so they can only be given to a new start.
  constexpr std::string_view kSetting = "glibc.malloc.hugetlb=1";
  constexpr const char* kTunables = "GLIBC_TUNABLES";
  constexpr const char* kRestarted = "KESTRO_LARGE_PAGES";
  const bool restarted = std::getenv(kRestarted) != nullptr;
  unsetenv(kRestarted);
  if (kOwnAllocator || restarted || Contains(std::getenv(kTunables), "glibc.malloc.hugetlb")) return;
  // A memory checker watches only the process it started.
  if (Contains(std::getenv("LD_PRELOAD"), "vgpreload") || !LargePagesOnRequest()) return;

  const char* given = std::getenv(kTunables);
  const std::string tunables =
      given && *given ? std::string(given) + ":" + std::string(kSetting) : std::string(kSetting);
  if (setenv(kTunables, tunables.c_str(), 1) != 0 || setenv(kRestarted, "1", 1) != 0) return;
  execv("/proc/self/exe", argv);
  // Still here: the program goes on as it is, only slower in big scenes.
  unsetenv(kRestarted);
  if (given) {
    setenv(kTunables, given, 1);
  } else {
    unsetenv(kTunables);
  }
}

const std::vector<std::string>& Arguments() { return arguments; }
void SetArguments(std::vector<std::string> given) { arguments = std::move(given); }
bool HasArgument(std::string_view argument) { return std::ranges::find(arguments, argument) != arguments.end(); }

void RequestQuit() { quit_requested = true; }
bool IsQuitRequested() { return quit_requested; }
void CancelQuit() { quit_requested = false; }

bool HasFocus() { return has_focus; }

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

}  // namespace kestro::process
