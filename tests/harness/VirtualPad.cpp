/*
 * Attaches a virtual joystick to SDL and sets its buttons and axes. The instance id ties the
 * methods together: device indexes shift as devices come and go, the id does not.
 */
#include "harness/VirtualPad.h"

#include <SDL.h>

#include <stdexcept>

namespace kestro {
namespace {

SDL_JoystickID Attach(const std::string& name) {
  const SDL_VirtualJoystickDesc description = {
      .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
      .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
      .naxes = SDL_CONTROLLER_AXIS_MAX,
      .nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1,
      .name = name.c_str(),
  };
  const int index = SDL_JoystickAttachVirtualEx(&description);
  if (index < 0 || !SDL_JoystickOpen(index)) throw std::runtime_error(SDL_GetError());
  return SDL_JoystickGetDeviceInstanceID(index);
}

}  // namespace

VirtualPad::VirtualPad(const std::string& name) : instance_(Attach(name)) {
  // A trigger at rest is at the low end of its axis, while a raw 0 would mean half pulled.
  for (const Side side : {Side::kLeft, Side::kRight}) PullTrigger(side, 0);
  SDL_JoystickUpdate();  // An axis's first report only tells where it rests.
}

VirtualPad::~VirtualPad() {
  SDL_JoystickClose(SDL_JoystickFromInstanceID(instance_));
  // The device is closed before it is detached. Its index is looked up anew, from the end, so that
  // a removal does not shift the ones still to be visited.
  for (int index = SDL_NumJoysticks() - 1; index >= 0; --index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == instance_) SDL_JoystickDetachVirtual(index);
  }
}

void VirtualPad::Press(Button button) {
  // The cast needs `Button` to keep the order of SDL's controller buttons.
  SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(instance_), static_cast<int>(button), SDL_PRESSED);
}

void VirtualPad::Release(Button button) {
  SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(instance_), static_cast<int>(button), SDL_RELEASED);
}

void VirtualPad::PushStick(Side side, Vec2 direction) {
  SetAxis(side == Side::kLeft ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX, direction.x);
  // SDL's vertical axes point down, hence the minus.
  SetAxis(side == Side::kLeft ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY, -direction.y);
}

void VirtualPad::PullTrigger(Side side, float amount) {
  SetAxis(side == Side::kLeft ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 2 * amount - 1);
}

void VirtualPad::SetAxis(int axis, float value) {
  // Scales by 32768 and clamps, as the axis is not symmetric: -1 gives -32768, 0.5 gives 16384 and
  // 1 gives 32767.
  const int raw = ClampInt(RoundToInt(value * -SDL_JOYSTICK_AXIS_MIN), SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(instance_), axis, static_cast<Sint16>(raw));
}

}  // namespace kestro
