/*
 * Edits a number by mouse, keys and pad. Init sets it without raising the event; after that every
 * input ends in SetCur, which redraws and notifies only on a change. FrameStep handles the mouse
 * before the keys and pad. `lastCreate` lets IsUnderMouse find the open panel without a reference
 * to it.
 */
#include "game/ui/widgets/MenuSliderPanel.h"

#include <algorithm>

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/input/Input.h"
#include "game/actors/input/JoyStick.h"
#include "game/core/help/nHelpRects.h"
#include "game/startup/Localize.h"

namespace kestro {
namespace {

/// How far one direction's keys, d-pad button and trigger move the value in a frame.
float Nudge(std::initializer_list<Key> keys, JoyStick::But button, JoyStick::But trigger, const JoyStick* pad) {
  constexpr float kStep = 0.007f, kTriggerGain = 1.5f;
  // The button replaces the trigger, but a key adds to either: key and button together give 0.014
  // a frame, in the value's own units.
  const float by_pad = JoyStick::GetKey(button, pad) ? 1 : JoyStick::GetValue(trigger, pad) * kTriggerGain;
  return kStep * (by_pad + (std::ranges::any_of(keys, input::IsHeld) ? 1.f : 0.f));
}

}  // namespace

bool MenuSliderPanel::IsUnderMouse(Vec2 mouseOrTouchPss) {
  return lastCreate && nHelp::isMouseIntersect(lastCreate->panel->Rectangle(), mouseOrTouchPss);
}

std::string MenuSliderPanel::ShortText(float number) {
  const std::string digits = Format("{:.5f}", number);
  const size_t point = digits.find('.');
  // Cuts without rounding: 0.97 gives "0.9", and 2 gives "2".
  return digits.substr(0, number == std::trunc(number) ? point : point + 2);
}

bool MenuSliderPanel::isPanelUnderMouse() const {
  return nHelp::isMouseIntersect(panel->Rectangle(), input::MousePosition());
}

void MenuSliderPanel::Init(std::string_view setText, float f, float min1, float max1) {
  cur = f;
  min = min1;
  max = max1;
  text->SetText(setText);
  L->text = FloatToText(min);
  R->text = FloatToText(max);
  UpTr();
}

void MenuSliderPanel::SetCur(float set, bool) {
  float number = Clamp(set, min, max);
  // The filter gets a clamped number, but its result is not clamped again, so it must keep to the
  // range itself.
  if (StepFilter) number = StepFilter(number);
  // With `moveByStep` 4, 0.6 becomes 2.4, is cut to 2 and gives 0.5.
  if (const auto steps = static_cast<float>(moveByStep); steps > 0) number = std::trunc(number * steps) / steps;
  if (number == std::exchange(cur, number)) return;
  UpTr();
  valueChangeEvent();
}

void MenuSliderPanel::UpTr() {
  UiRect& handle = hPoint->Rectangle();
  // The limits must differ. From 0 to 2, a value of 0.5 on a track 200 long puts the handle at 50.
  handle.SetAnchoredPosition({(cur - min) / (max - min) * hRoot->Rectangle().Size().x, handle.AnchoredPosition().y});
  value->text = ShortText(cur);
}

void MenuSliderPanel::FrameStep() {
  // Decided only at the press, so a drag may leave the panel and still move the handle.
  if (input::WentDown(Key::Mouse0)) isStartMove = isPanelUnderMouse();
  Vec2 place;
  if (input::IsHeld(Key::Mouse0) && isStartMove && nHelp::MouseOrHead_LocalPos(hRoot->Rectangle(), place)) {
    SetCur(Lerp(min, max, place.x));
  }
  UpLeftRight();
}

void MenuSliderPanel::UpLeftRight() {
  using Pad = JoyStick::But;
  const float left = Nudge({Key::ArrowLeft, Key::Keypad7, Key::Keypad1}, Pad::Left, Pad::L_Trigger, useJoy);
  const float right = Nudge({Key::ArrowRight, Key::Keypad9, Key::Keypad3}, Pad::Right, Pad::R_Trigger, useJoy);
  SetCur(cur - left + right);
}

void MenuSliderPanel::WhenDisabled() {
  // Another panel may have been enabled since, and its entry must stay.
  if (lastCreate == this) lastCreate = nullptr;
}

}  // namespace kestro
