/*
 * Drains SDL's event queue and passes what it finds to `input::feed`, where it shows after the
 * next `BeginFrame`. `Poll` hands an event to two handlers in turn: one translates keys, mouse,
 * touch and window events and keeps nothing between them, the other deals with game controllers.
 * For these, the slot and the held d-pad buttons are remembered by SDL's instance id, from
 * `OpenPad` until `ClosePad`. Constant tables turn SDL's numbering into `Key` and the pad layout.
 */
#include "engine/input/SystemEvents.h"

#include <SDL.h>

#include <array>

#include "engine/input/InputFeed.h"
#include "engine/platform/Display.h"
#include "engine/platform/Log.h"
#include "engine/platform/Process.h"

namespace kestro {
namespace {

namespace feed = input::feed;

/// Keys that follow each other both in `Key` and in the USB numbering.
struct KeyRun {
  SDL_Scancode first_code;
  Key first;
  Key last = first;
};
// A run ends where the two orders part: USB puts 0 after 9, while `Key` starts with `Digit0`. A
// value inserted into `Key` within a run would shift the keys after it.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, Key::Z},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, Key::Digit9},
    {SDL_SCANCODE_F1, Key::F1, Key::F12},
    {SDL_SCANCODE_RETURN, Key::Return, Key::Backslash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon, Key::CapsLock},
    {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen, Key::ArrowUp},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_1, Key::Keypad1, Key::Keypad9},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock, Key::KeypadEnter},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_LCTRL, Key::LeftControl, Key::RightSystem},
    {SDL_SCANCODE_APPLICATION, Key::Menu},
    {SDL_SCANCODE_AC_BACK, Key::Escape},  // A phone's back key.
};

Key KeyOf(SDL_Scancode code) {
  for (const KeyRun& run : kKeyRuns) {
    // C is scancode 6 and A is 4, so the first run gives 1 + 6 - 4 = 3, `Key::C`. A code from
    // elsewhere falls outside the run's keys, and the next run is tried.
    const auto key = static_cast<Key>(static_cast<int>(run.first) + code - run.first_code);
    if (key >= run.first && key <= run.last) return key;
  }
  return Key::None;
}

Key KeyOfMouseButton(size_t button) {
  // SDL counts from 1 in the order left, middle, right, so 2 and 3 change places here and entry 0
  // is a filler.
  constexpr std::array kKeys = {Key::None, Key::Mouse0, Key::Mouse2, Key::Mouse1, Key::Mouse3, Key::Mouse4};
  return button < kKeys.size() ? kKeys[button] : Key::None;
}

Vec2 ScreenPoint(int x, int y_from_top) {
  // With a height of 1080, SDL's top row 0 becomes 1079 and its row 1079 becomes 0.
  return {static_cast<float>(x), static_cast<float>(display::Height() - 1 - y_from_top)};
}

void HandleMouseMotion(const SDL_MouseMotionEvent& event) {
  feed::MoveMouse(ScreenPoint(event.x, event.y), {static_cast<float>(event.xrel), static_cast<float>(-event.yrel)});
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A track pad.
  const float pressure = device::Get().touch_pressure ? event.pressure : 1;
  // SDL gives finger positions as fractions of the window with y downwards. A lift also passes
  // here first, so that the touch ends where the finger left.
  feed::SetTouch(event.fingerId, Scale({event.x, 1 - event.y}, display::Size()), pressure);
  if (event.type == SDL_FINGERUP) feed::EndTouch(event.fingerId);
}

void HandleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) process::SetFocus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // Keys let go while another window has the focus send no release here and would otherwise stay
    // held.
    feed::ReleaseAll();
    process::SetFocus(false);
  }
}

void HandleDesktop(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return feed::SetKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return feed::Type(event.text.text);
    case SDL_MOUSEMOTION:
      return HandleMouseMotion(event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Must come before `SetKey`, which records the last fed position as the place of the click.
      feed::MoveMouse(ScreenPoint(event.button.x, event.button.y));
      return feed::SetKey(KeyOfMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
      return feed::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_APP_LOWMEMORY:
      Guarded("Low memory", process::LowMemoryEvent());
      return;
    case SDL_QUIT:
      return process::RequestQuit();
  }
}

// Our layout's numbers, in the order of the library's.
constexpr std::array kPadAxes = {0, 1, 3, 4, 2, 5};
constexpr std::array kPadButtons = {0, 1, 2, 3, 6, 8, 7, 9, 10, 4, 5};
constexpr int kDPadAcrossAxis = 6, kDPadDownAxis = 7;

/// The d-pad's buttons that are held, as bits by the library's numbers.
void FeedDPad(int slot, unsigned held) {
  // Returns a float so that the differences below can be negative: left alone gives -1, and left
  // with right gives 0.
  const auto is_held = [&](SDL_GameControllerButton button) -> float { return (held >> button) & 1; };
  feed::SetPadAxis(slot, kDPadAcrossAxis,
                   is_held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - is_held(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
  feed::SetPadAxis(slot, kDPadDownAxis,
                   is_held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) - is_held(SDL_CONTROLLER_BUTTON_DPAD_UP));
}

}  // namespace

SystemEvents::SystemEvents(Pads pads) : pads_(pads) {
  // Hints are set before the subsystem starts, since SDL reads this one while starting up. A
  // failed start is logged and leaves the other devices working.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");  // Buttons go by their place.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("Pads will not work: {}", SDL_GetError());
}

// Closes the pads while their subsystem still runs. `ClosePad` removes the entry it is given,
// which ends the loop.
SystemEvents::~SystemEvents() {
  while (!slots_.empty()) ClosePad(slots_.begin()->first);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SystemEvents::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    HandleDesktop(event);
    HandlePad(event);
  }
}

void SystemEvents::HandlePad(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad `which` is a device index, but in the other controller events it is the
      // instance id.
      return OpenPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      return ClosePad(event.cdevice.which);
    case SDL_CONTROLLERAXISMOTION: {
      const SDL_ControllerAxisEvent& motion = event.caxis;
      // Looking up an unknown id with `[]` would add it with slot 0, so pads that were not opened
      // are turned away first.
      if (!slots_.contains(motion.which) || motion.axis >= kPadAxes.size()) return;
      return feed::SetPadAxis(slots_[motion.which], kPadAxes[motion.axis], motion.value / float{SDL_JOYSTICK_AXIS_MAX});
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const SDL_ControllerButtonEvent& change = event.cbutton;
      if (!slots_.contains(change.which)) return;
      const int slot = slots_[change.which];
      if (change.button >= kPadButtons.size()) {
        // The event's own state: the pad's present one may already be the release that follows a quick tap.
        unsigned& held = dpads_[change.which];
        const unsigned bit = 1u << change.button;
        // Up is button 11 and right is 14: holding both gives 2048 + 16384, and letting go of up
        // leaves 16384.
        held = change.state == SDL_PRESSED ? held | bit : held & ~bit;
        return FeedDPad(slot, held);
      }
      return feed::SetKey(PadButtonKey(slot, kPadButtons[change.button]), change.state == SDL_PRESSED);
    }
  }
}

void SystemEvents::OpenPad(int device_index) {
  if (pads_ == Pads::kVirtualOnly && !SDL_JoystickIsVirtual(device_index)) return;
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device_index);
  // SDL counts the opens of a controller, so opening one twice would outlast the single close in
  // `ClosePad`.
  SDL_GameController* pad = slots_.contains(instance) ? nullptr : SDL_GameControllerOpen(device_index);
  if (!pad) return;
  const char* name = SDL_GameControllerName(pad);
  const int slot = feed::ConnectPad(name ? name : "");
  if (slot < 0) return SDL_GameControllerClose(pad);
  slots_[instance] = slot;
}

void SystemEvents::ClosePad(int32_t instance) {
  // Empty for a pad that never got a slot, which has nothing to disconnect or close.
  const auto entry = slots_.extract(instance);
  dpads_.erase(instance);
  if (!entry) return;
  feed::DisconnectPad(entry.mapped());
  SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
}

}  // namespace kestro
