/*
 * Keeps the key and the pad button of each game button as named values in two branches of the
 * settings tree. Each constructor fills its branch with one entry for each game button, set to the
 * default. A change arrives as text and, if it is valid and new, is stored and passed on to the
 * live inputs or pads; `ToDef` takes the same path. Keys are held as enum values, pad buttons as
 * text that `GetJoyBut` parses again.
 */
#include "game/startup/settings/SettingsBindings.h"

#include <algorithm>

#include "game/actors/input/InputButHelps.h"
#include "game/actors/input/InputControl.h"
#include "game/core/help/nHelpText.h"
#include "game/core/help/nHelpXml.h"

namespace kestro {
namespace {

JoyStick::But PadButtonNamed(std::string_view name) {
  // "Count" is an enumerator's name and would parse, though it is no button.
  const JoyStick::But button = hEnum::ToEnum(name, JoyStick::But::Unknown);
  return button == JoyStick::But::Count ? JoyStick::But::Unknown : button;
}

}  // namespace

SettingsValues::Keyboard::But::But(Values& parent, InputBut::But button)
    : Value(parent, EnumName(button)), but(button), curKeyCode(InputButHelps::DefKey(button)) {}

std::string SettingsValues::Keyboard::But::GetValue() const { return std::string(EnumName(curKeyCode)); }

void SettingsValues::Keyboard::But::SetValue(std::string_view text) {
  const Key key = hEnum::ToEnum(text, Key::None);
  // `None` also stands for unreadable text, so a key cannot be unbound this way.
  if (key == Key::None || key == curKeyCode) return;
  curKeyCode = key;
  for (const InputControl* input : InputControl::inputs) {
    if (input && input->buts) input->buts->SetButKeyCode(but, key);
  }
}

void SettingsValues::Keyboard::But::ToDef() { SetValue(EnumName(InputButHelps::DefKey(but))); }

SettingsValues::Keyboard::Keyboard(Values& parent) : Values(&parent, "Keyboard") {
  // A deque leaves its elements in place as it grows at the end, so pointers to earlier bindings
  // stay valid.
  for (int i = 0; i < InputBut::kCount; ++i) buttons.emplace_back(*this, static_cast<InputBut::But>(i));
}

Key SettingsValues::Keyboard::GetCode(InputBut::But but) const {
  const auto binding = std::ranges::find(buttons, but, &But::but);
  return binding == buttons.end() ? Key::None : binding->curKeyCode;
}

bool SettingsValues::Keyboard::GetCodeBusy(Key code) const {
  // The button being rebound is not left out: asking about its present key gives true as well.
  return std::ranges::find(buttons, code, &But::curKeyCode) != buttons.end();
}

SettingsValues::JoyStickS::But::But(Values& parent, InputBut::But button)
    : Value(parent, EnumName(button), EnumName(InputButHelps::DefJoy(button, 0))), but(button) {}

void SettingsValues::JoyStickS::But::SetValue(std::string_view text) {
  const JoyStick::But pad_button = PadButtonNamed(text);
  if (pad_button == JoyStick::But::Unknown || text == strValue) return;
  strValue = text;
  for (const auto& pad : JoyStick::instances) pad->MapButton(but, pad_button);
}

void SettingsValues::JoyStickS::But::ToDef() { SetValue(EnumName(InputButHelps::DefJoy(but, 0))); }

SettingsValues::JoyStickS::JoyStickS(Values& parent) : Values(&parent, "JoyStickS") {
  for (int i = 0; i < InputBut::kCount; ++i) buttons.emplace_back(*this, static_cast<InputBut::But>(i));
}

JoyStick::But SettingsValues::JoyStickS::GetJoyBut(InputBut::But but) const {
  const auto binding = std::ranges::find(buttons, but, &But::but);
  return binding == buttons.end() ? JoyStick::But::Unknown : PadButtonNamed(binding->GetValue());
}

void SettingsValues::JoyStickS::Save(XmlElement& element) const {
  nHelp::SetInt(element, "version", curVersion);
  Values::Save(element);
}

void SettingsValues::JoyStickS::Load(XmlElement& element) {
  // On a mismatch the bindings keep their present values, which are the defaults after
  // construction. Raising `curVersion` therefore discards the stored pad bindings.
  if (nHelp::ToIntFafe(nHelp::GetString(element, "version")) == curVersion) Values::Load(element);
}

}  // namespace kestro
