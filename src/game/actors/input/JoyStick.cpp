/*
 * Turns raw pad axes and buttons into logical buttons and answers queries about one pad or the sum
 * of all. CaptureAll rescans the slots about every three seconds and then captures each pad; the
 * value and key queries read what that capture stored. A game button reaches its raw input in two
 * steps: input_but names the logical button, and the mapping text names the axis or button behind
 * it.
 */
#include "game/actors/input/JoyStick.h"

#include <algorithm>

#include "engine/canvas/Gui.h"
#include "engine/input/Input.h"
#include "game/actors/input/JoySticks_Mapping.h"
#include "game/core/help/nHelpText.h"
#include "game/core/input/hCursor.h"
#include "game/core/time/nTime.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/ui/menus/MenuEsc.h"

namespace kestro {

namespace {

int SlotOf(std::string_view pad_name) {
  const auto names = input::PadNames();
  const auto found = std::ranges::find(names, pad_name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

/// A value of one pad, or its sum over all pads.
float Sum(const JoyStick* pad, auto value) {
  if (pad) return value(*pad);
  // The sum is not clamped, so two pads at 0.8 give 1.6. The yes-or-no queries count pads this
  // way, and above 0 means at least one.
  float sum = 0;
  for (const auto& each : JoyStick::instances) sum += value(*each);
  return sum;
}

}  // namespace

void JoyStick::XBox2Engine::UpMapping(std::string_view text, const JoyStick& joy) {
  isMinus = text.starts_with('-');
  isAxis = isMinus || text.starts_with('+');
  // "-3" drops its sign and gives index 3, while text that is no number gives -1 and so no key.
  index = nHelp::ParseInt(text.substr(isAxis ? 1 : 0)).value_or(-1);
  const bool is_button = !isAxis && index >= 0 && index < kPadButtonCount;
  fromKeyCode = is_button ? PadButtonKey(joy._joyIndex, index) : Key::None;
}

void JoyStick::XBox2Engine::Capture(const JoyStick& joy) {
  constexpr float kThreshold = 0.1f;
  // Each half of an axis sees only its own side: at -0.5 the minus half reads 0.5 and the plus
  // half is clamped to 0.
  const float now = isAxis ? Clamp01(AxisVal(index, joy) * (isMinus ? -1 : 1)) : input::IsHeld(fromKeyCode);
  // Only a changed value marks the pad as in use, so a button that is merely held does not take
  // over from the mouse again.
  if (now != std::exchange(value, now)) SetLastJoy(true);
  wasUp = pressedInFrame != 0 && value < kThreshold;
  if (wasUp) pressedInFrame = 0;
  if (pressedInFrame == 0 && value > kThreshold) {
    pressedInFrame = joy.paturedCount;
    // B goes back in the menu and jumps in play: the press that closes the menu must not also jump.
    pressedInMenu = static_cast<bool>(MenuEsc::me);
  }
  if (pressedInFrame == 0) pressedInMenu = false;
}

JoyStick::JoyStick(std::string_view pad_name) : name(pad_name), _joyIndex(SlotOf(pad_name)) {
  // The mapping needs _joyIndex, since a button's key depends on the slot.
  UpMapping();
  for (int i = 0; SettingsValues::me && i < InputBut::kCount; ++i) {
    input_but[i] = SettingsValues::me->joystick->GetJoyBut(static_cast<InputBut::But>(i));
  }
}

void JoyStick::UpMapping() {
  const JoySticks_Mapping::Joy& mapping = JoySticks_Mapping::me().GetOrAddJoy(name);
  for (int i = 0; i < kCount; ++i) buttons[i].UpMapping(mapping.mapped[i], *this);
}

void JoyStick::MapButton(InputBut::But but, But setFrom) { input_but.at(static_cast<size_t>(but)) = setFrom; }

JoyStick* JoyStick::GetByName(std::string_view name, bool createIfNotExits) {
  for (const auto& pad : instances) {
    if (pad->name == name) return pad.get();
  }
  // Each pad lives behind its own pointer, so its address stays the same when the vector grows.
  return createIfNotExits ? instances.emplace_back(std::make_unique<JoyStick>(name)).get() : nullptr;
}

void JoyStick::CaptureAll() {
  constexpr float kDetectionIntervalMs = 3000;
  if (nTime::Ms() - lastCheckJoySticks > kDetectionIntervalMs) {
    lastCheckJoySticks = nTime::Ms();
    CheckAttachedJoySticks();
  }
  for (const auto& pad : instances) pad->Capture();
}

void JoyStick::CheckAttachedJoySticks() {
  // A pad that has come back in another slot is made anew too.
  std::erase_if(instances, [](const auto& pad) { return pad->_joyIndex < 0 || SlotOf(pad->name) != pad->_joyIndex; });
  for (const std::string& name : input::PadNames()) {
    if (!name.empty()) GetByName(name, true);
  }
}

void JoyStick::Capture() {
  // The distance is counted from where the mouse stood when the pad took over, so slow movement
  // adds up. Pad input captured below can still win the same frame.
  if (last_joy_ && DistanceBetween(input::MousePosition(), setJoyMousePos) > kMouseTakesOverPixels) SetLastJoy(false);
  // Raised before the buttons are captured, so a press bears this capture's number. Counting
  // starts at 1, which leaves 0 free to mean up.
  ++paturedCount;
  for (XBox2Engine& button : buttons) button.Capture(*this);
}

void JoyStick::SetLastJoy(bool from_pad) {
  if (from_pad == std::exchange(last_joy_, from_pad)) return;
  setJoyMousePos = input::MousePosition();
  hCursor::CheckState();
}

void JoyStick::PointerJumped() { setJoyMousePos = input::MousePosition(); }

float JoyStick::AxisVal(int index, const JoyStick& joy) {
  const float raw = input::PadAxis(joy._joyIndex, index);
  // Rescaled so that the value starts from 0 at the edge of the dead zone and still reaches 1:
  // 0.62 gives 0.38 / 0.76 = 0.5, and 0.2 gives 0.
  return Sign(raw) * Max(std::abs(raw) - deadZone, 0) / (1 - deadZone);
}

float JoyStick::GetValue(InputBut::But but, const JoyStick* joy) {
  return Sum(joy, [&](const JoyStick& pad) {
    const XBox2Engine& button = pad.Button(pad.input_but.at(static_cast<size_t>(but)));
    // Only game buttons are silenced here; the query by logical button below still reports the
    // press, as a menu needs.
    return button.pressedInMenu ? 0 : button.value;
  });
}

float JoyStick::GetValue(But x, const JoyStick* joy) {
  return Sum(joy, [&](const JoyStick& pad) { return pad.Button(x).value; });
}

bool JoyStick::GetKey(But x, const JoyStick* joy) {
  return Sum(joy, [&](const JoyStick& pad) { return pad.Button(x).pressedInFrame != 0; }) > 0;
}

bool JoyStick::GetKeyDown(But x, const JoyStick* joy) {
  // True for a single capture: a press stamped 7 matches while the count is 7 and no longer at 8.
  return Sum(joy, [&](const JoyStick& pad) { return pad.Button(x).pressedInFrame == pad.paturedCount; }) > 0;
}

bool JoyStick::GetKeyUp(But x, const JoyStick* joy) {
  return Sum(joy, [&](const JoyStick& pad) { return pad.Button(x).wasUp; }) > 0;
}

void JoyStick::DrawDiagnostics() {
  constexpr float kAtRest = 0.01f;
  std::string text;
  for (const auto& pad : instances) {
    text += Format("{} {}:", pad->_joyIndex, pad->name);
    for (int number = 0; number < kPadButtonCount; ++number) {
      if (const float raw = input::PadAxis(pad->_joyIndex, number); std::abs(raw) > kAtRest)
        text += Format("  axis {} = {:.2f} ({:.2f} raw)", number, AxisVal(number, *pad), raw);
      if (input::IsHeld(PadButtonKey(pad->_joyIndex, number))) text += Format("  button {}", number);
    }
    text += '\n';
  }
  gui::Label({10, 10, 1000, 200}, text);
}

}  // namespace kestro
