#include "game/ui/menus/DeviceHints.h"

#include <algorithm>

#include "engine/canvas/UiText.h"
#include "engine/input/Input.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/input/JoyStick.h"
#include "game/ui/menus/AskBoxUI.h"
#include "game/ui/widgets/MenuSettingBut.h"

namespace kestro {
namespace {

bool APadButtonWentDown() {
  for (int i = 1; i < static_cast<int>(JoyStick::But::Count); ++i) {
    if (JoyStick::GetKeyDown(static_cast<JoyStick::But>(i))) return true;
  }
  return false;
}

/// The pad's raw buttons are keys too, but nameless ones, so the named keys are the keyboard's and the mouse's.
bool AKeyOrMouseButtonWentDown() {
  return std::ranges::any_of(kEnumEntries<Key>, [](const auto& entry) { return input::WentDown(entry.value); });
}

}  // namespace

void DeviceHints::WhenEnabled() {
  pad_in_use_ = JoyStick::lastJoy();
  mouse_travel_ = 0;
  Show();
}

void DeviceHints::FrameStep() {
  // The mouse counts by its own motion: the pointer's position jumps by itself when the cursor is locked or freed, as
  // the menu opens and closes, and would take the hints from a player who has only touched the pad.
  mouse_travel_ += input::MouseAxes().Length() / input::kAxisPerPixel;
  if (APadButtonWentDown()) {
    pad_in_use_ = true;
    mouse_travel_ = 0;
  } else if (AKeyOrMouseButtonWentDown() || mouse_travel_ > JoyStick::kMouseTakesOverPixels) {
    pad_in_use_ = false;
  }
  Show();
}

void DeviceHints::KeepReadable(SceneObject& texts) const {
  const auto text = texts.Get<UiText>();
  const float scale = texts.WorldScale().y;
  if (!text || scale <= 0) return;
  text->style.size = std::max(text_size, least_pixels / scale);
  text->min_size = text_size;  // It shrinks back to fit the line, never below the size of the layout.
}

// Under a question the page's keys do nothing: Escape or B cancels it, and its buttons say so.
void DeviceHints::Show() {
  const bool asked = AskBoxUI::createdCount > 0, waiting = MenuSettingBut::waitBut && keys_waiting && pad_waiting;
  const auto show = [&](const Ref<SceneObject>& texts, bool shown) {
    if (texts && texts->IsActive() != shown) texts->SetActive(shown);
  };
  show(keys, !asked && !waiting && !pad_in_use_);
  show(pad, !asked && !waiting && pad_in_use_);
  show(keys_waiting, !asked && waiting && !pad_in_use_);
  show(pad_waiting, !asked && waiting && pad_in_use_);
  for (const Ref<SceneObject>& texts : {keys, pad, keys_waiting, pad_waiting}) {
    if (texts && texts->IsActive()) KeepReadable(*texts);
  }
}

}  // namespace kestro
