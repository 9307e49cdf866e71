/*
 * Parses text into typed settings and sets up their menu widgets. SetValue() converts the text and
 * passes it to the virtual setter, which stores it and calls Changed() only when it differs from
 * the current value. An override of the setter that does not call the base replaces both steps.
 */
#include "game/startup/settings/ValueKinds.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/core/help/nHelpText.h"
#include "game/ui/widgets/MenuSettingSlider.h"
#include "game/ui/widgets/MenuSettingText.h"

namespace kestro {

void OfferChoices(MenuButton& widget, std::span<const std::string> choices) {
  if (auto* list = dynamic_cast<MenuSettingText*>(&widget)) list->values.assign(choices.begin(), choices.end());
}

void OfferRange(MenuButton& widget, int min, int max, bool percent) {
  auto* slider = dynamic_cast<MenuSettingSlider*>(&widget);
  if (!slider) return;
  slider->min = min;
  slider->max = max;
  // Only ever raised here, so passing false leaves the slider's own flag as it was.
  if (percent) slider->isPrecents = true;
}

void ShowWidget(MenuButton& widget, bool shown) { widget.Object().SetActive(shown); }

void SwitchValue::SetValue(std::string_view text) { Set(nHelp::toBoolSafe(text)); }

void SwitchValue::Set(bool on) {
  if (on == on_) return;
  on_ = on;
  Changed();
}

void IntegerValue::SetValue(std::string_view text) { Set(nHelp::ToIntFafe(text)); }

void IntegerValue::Set(int number) {
  // The number lives outside this class, so a direct write to it skips Changed(), and a later
  // Set() with that same number does nothing.
  if (number == state_) return;
  state_ = number;
  Changed();
}

ChoiceValue::ChoiceValue(Values& parent, std::string_view name, std::vector<std::string> choices, int initial,
                         int fallback)
    : Value(parent, name), TypeStr(std::move(choices)), index_(initial), fallback_(fallback) {}

void ChoiceValue::SetValue(std::string_view text) {
  const auto found = std::ranges::find(TypeStr, text);
  SetIndex(found == TypeStr.end() ? fallback_ : static_cast<int>(found - TypeStr.begin()));
}

void ChoiceValue::SetIndex(int index) {
  if (index == index_) return;
  index_ = index;
  Changed();
}

}  // namespace kestro
