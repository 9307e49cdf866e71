#include "engine/platform/Process.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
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

}  // namespace kestro::process
