/*
 * Merges keyboard, mouse, pad and touch into one stored value per button, and computes look axes
 * on demand. Each step mUpdate polls every button and passes the result to OwnerSetButValue, which
 * stores it through ButChange, raises events and forwards real changes to the network. Key polling
 * depends on the stored state from the previous step, so values should change only through
 * ButChange.
 */
#include "game/actors/input/InputBut.h"

#include "engine/input/Input.h"
#include "game/actors/Control.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/input/InputButHelps.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/input/JoyStick.h"
#include "game/actors/touch/Touchs.h"
#include "game/core/Radurido.h"
#include "game/core/components/switches/DisablePlayerInput.h"
#include "game/net/NetInputControl.h"
#include "game/online/NetChat.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/WeaponeUI_Tool.h"

namespace kestro {

namespace {

// Reading has a side effect: motion above the epsilon marks the mouse, not the pad, as the last
// device used.
float MouseLook(bool horizontal) {
  constexpr float kMouseScale = 1.3f;
  if (!Radurido::nowInFocus || (InputBut::touchs() && !Platform::isEditor())) return 0;
  const Vec2 motion = input::MouseAxes() * kMouseScale;
  const float value = horizontal ? motion.x : SettingsValues::Touches::InvMouseY::isInvert ? -motion.y : motion.y;
  if (std::abs(value) > kFloatEpsilon) JoyStick::SetLastJoy(false);
  return value;
}

// Each axis is the difference of two one-sided values. A stick half way to the positive side gives
// 0.5 vertically but 1 horizontally, because yaw is doubled.
float StickLook(bool horizontal, const JoyStick* pad) {
  using enum JoyStick::But;
  constexpr float kYawScale = 2;
  if (horizontal) return kYawScale * (JoyStick::GetValue(R_Stick_X_p, pad) - JoyStick::GetValue(R_Stick_X_m, pad));
  return JoyStick::GetValue(R_Stick_Y_p, pad) - JoyStick::GetValue(R_Stick_Y_m, pad);
}

float TouchLook(bool horizontal) {
  const Ref<Touchs> touch_controls = InputBut::touchs();
  return touch_controls ? touch_controls->camRotVelocity[horizontal ? 0 : 1] : 0;
}

}  // namespace

void InputBut::WhenCreated() {
  input = Object().Get<InputControl>();
  for (int i = 0; i < kCount; ++i) {
    const But but = static_cast<But>(i);
    // The array index is the button's enum value, which every cast between int and But here relies
    // on.
    ButValue[i] = {SettingsValues::me ? SettingsValues::me->keyboard->GetCode(but) : InputButHelps::DefKey(but)};
  }
}

Ref<Touchs> InputBut::touchs() { return GameUI::me ? GameUI::me->touchs : nullptr; }

// ---- Reading

float InputBut::GetVal(But but) const {
  // The signed d-pad axis is split into one-sided amounts: y = -0.5 adds 0.5 to Human_Down and
  // nothing to Human_Up. The sum is not clamped.
  const float value = Of(but).value;
  switch (but) {
    case But::Human_Up:
      return value + Max(dPadValue.y, 0);
    case But::Human_Down:
      return value + Max(-dPadValue.y, 0);
    case But::Human_Left:
      return value + Max(dPadValue.x, 0);
    case But::Human_Right:
      return value + Max(-dPadValue.x, 0);
    default:
      return value;
  }
}

// Sources add up rather than compete, so mouse and stick moved together turn faster than either
// alone.
float InputBut::GetAxis(bool isHorizontal) const {
  if (DisablePlayerInput::CountCreated > 0) return 0;
  return (isInputKeyBoard ? MouseLook(isHorizontal) : 0) + (isJoyInput ? StickLook(isHorizontal, inputFromJoy) : 0) +
         TouchLook(isHorizontal);
}

float InputBut::GetGlidingAxis(bool isHorizontal) const {
  if (DisablePlayerInput::CountCreated > 0) return 0;
  return (isJoyInput ? StickLook(isHorizontal, inputFromJoy) : 0) + TouchLook(isHorizontal);
}

// Ignores this player's device flags and DisablePlayerInput, and passes no particular pad.
float InputBut::GetAxisStatic(bool isHorizontal) {
  return MouseLook(isHorizontal) + StickLook(isHorizontal, nullptr) + TouchLook(isHorizontal);
}

// ---- Polling

void InputBut::mUpdate() {
  // A networked player is polled only by the side with authority; otherwise local zeros would
  // overwrite the values held for a remote player.
  if (input->netInput && !input->netInput->hasAuthority()) return;
  const Ref<Touchs> touch_controls = touchs();
  if (!isInputKeyBoard && !isJoyInput && !touch_controls) return;
  for (int i = 0; i < kCount; ++i) {
    const But but = static_cast<But>(i);
    // Blocking writes 0 instead of skipping the button, so one that was held is released and its
    // end event fires.
    OwnerSetButValue(but, isInputBlocked ? 0 : Poll(but, touch_controls));
  }
}

// The first source with a value wins: a held key gives a full 1 and hides a partial touch or stick
// value.
float InputBut::Poll(But but, const Touchs* touch_controls) const {
  if (isInputKeyBoard && IsKeyHeld(but)) return 1;
  if (const float touched = touch_controls ? touch_controls->GetPressedValue(but) : 0; touched != 0) return touched;
  return isJoyInput ? JoyStick::GetValue(but, inputFromJoy) : 0;
}

bool InputBut::IsKeyHeld(But but) const {
  const Key key = Of(but).keyBoardKode;
  if (DisablePlayerInput::CountCreated > 0 || NetChat::nowTyping) return false;
  // While the camera may not rotate, only the two weapon buttons still respond to keys.
  if (!Cam::canRotCam && but != But::Human_Weapone && but != But::Car_Weapone) return false;
  if (!IsMouseButton(key)) return input::IsHeld(key);
  // A click that was meant for the interface must not turn into a shot.
  const Vec2 pointer = input::MousePosition();
  if (!input::Touches().empty() || WeaponeUI_Tool::isMouseIntersect(pointer)) return false;
  if (GameUI::me && GameUI::me->isPressOverUI(pointer)) return false;
  // A press has to begin with a fresh click outside the interface. Dragging a held button onto the
  // interface releases it, and dragging back does not press it again until the next click.
  return isPressed(but) ? input::IsHeld(key) : input::WentDown(key);
}

// ---- Writing

bool InputBut::isNeedSend2ServerButChange(But but) {
  return but != But::Car_Weapone && but != But::Human_Weapone && but != But::Car_Respaum && but != But::LockUnlock;
}

void InputBut::OwnerSetButValue(But b, float set) {
  const Ref<NetInputControl> net = input ? input->netInput : nullptr;
  // ButChange runs first, so local events precede the send and an unchanged value costs no
  // traffic.
  if (ButChange(static_cast<int>(b), set) && net && net->hasAuthority() && isNeedSend2ServerButChange(b))
    net->ButChanget(b, set);
}

// Returns true only if the value was stored. NaN must be refused explicitly, since it never equals
// the old value and would count as a change on each call. The value is stored before the events,
// so handlers read the new one. Crossing above kPressed raises start then change, dropping back
// raises change then end, and other moves raise change alone.
bool InputBut::ButChange(int index, float value) {
  if (index < 0 || index >= kCount || !std::isfinite(value) || ButValue[index].value == value) return false;
  const But but = static_cast<But>(index);
  const bool was_pressed = isPressed(but), is_pressed = value > kPressed;
  ButValue[index].value = value;
  if (is_pressed && !was_pressed) EventButStart(but);
  EventButChange(but);
  if (was_pressed && !is_pressed) EventButEnd(but);
  return true;
}

void InputBut::Raise(void (IEvent::*event)(But, InputControl&), But but) {
  const Ref<Control> actor = input ? input->current : nullptr;
  if (actor) (*actor.*event)(but, *input);
  // The parent control hears the event after the actor. Both pointers are tested again because the
  // first handler may have altered them.
  if (actor && actor->parent_control && input) (*actor->parent_control.*event)(but, *input);
}

void InputBut::SetMoveSpeed(float speed_km_h) {
  constexpr float kSlowest = 2, kFastest = 20;
  // Below 2 km/h counts as standing; above that, 10 gives 0.5 and anything from 20 up gives 1.
  OwnerSetButValue(But::Human_Up, speed_km_h < kSlowest ? 0 : Min(speed_km_h, kFastest) / kFastest);
}

void InputBut::SetMoveToPoint(bool enabled, Vec3 point, float ange_dead_zone) {
  // An identical order is dropped, so callers may repeat it each step without resending it.
  if (enabled == move2point.enabled && point == move2point.point && ange_dead_zone == move2point.ange_dead_zone) return;
  move2point = {enabled, point, ange_dead_zone};
  if (input->netInput) input->netInput->SetMove2Point(move2point);
}

}  // namespace kestro
