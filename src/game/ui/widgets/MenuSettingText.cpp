/*
 * Steps through `values` by index. Every change ends in SetValue, which looks the text up, shows
 * its localised label and then notifies. Activation goes forward, FailMove goes either way, and a
 * release on the left arrow becomes a FailMove to the left.
 */
#include "game/ui/widgets/MenuSettingText.h"

#include <algorithm>

#include "engine/canvas/UiText.h"
#include "engine/platform/Format.h"
#include "game/core/help/nHelpRects.h"
#include "game/startup/LocalizationManager.h"
#include "game/startup/Localize.h"
#include "game/ui/widgets/MenuSounds.h"

namespace kestro {
namespace {

/// The text of a choice: a setting may name one its own way, under the key "Setting.Choice", as the shadows call their
/// lowest level, stored as "On", Low.
std::string ChoiceKey(std::string_view setting, std::string_view choice) {
  std::string own = Format("{}.{}", setting, choice);
  // Getting the key back unchanged counts as having no entry for it.
  return LocalizationManager::KeyToString(own) != own ? own : std::string(choice);
}

}  // namespace

void MenuSettingText::WhenCreated() { TakeColors(text->ui(), textColor); }

std::string MenuSettingText::GetValue() const {
  if (values.empty()) return {};
  // An index of -1, or one past the end of a shortened list, reads as the first choice.
  return values[curIndex >= 0 && curIndex < std::ssize(values) ? curIndex : 0];
}

void MenuSettingText::SetValue(std::string_view setValue) {
  const auto found = std::ranges::find(values, setValue);
  const int index = found == values.end() ? -1 : static_cast<int>(found - values.begin());
  // The exchange comes first so that the index is stored even on return: an unknown text leaves -1
  // and the old label.
  if (index == std::exchange(curIndex, index) || index < 0) return;
  value->SetText(ChoiceKey(Name(), *found));
  ValChanged();
  UpTr();
  ChangeEvent();
}

int MenuSettingText::Wrapped(int index) const {
  const int count = static_cast<int>(values.size());
  // Adding the count keeps -1 positive: of 4 choices, -1 gives 3 and 4 gives 0. The list must not
  // be empty.
  return (index + count) % count;
}

void MenuSettingText::MakeActive(bool) {
  // The activation that brings the focus changes nothing else.
  if (TakeFocus() || values.empty()) return;
  int next = Wrapped(curIndex + 1);
  if (!ignoreValue.empty() && values[next] == ignoreValue) next = Wrapped(next + 1);
  SetValue(values[next]);
}

void MenuSettingText::Released() {
  if (!isSelected() || !L || !nHelp::isMouseIntersect(L->Rectangle(), pressPos())) return MenuPanelButton::Released();
  MenuSounds::Play(MenuSounds::Kind::kClick);
  FailMove({1, 0});
}

void MenuSettingText::FailMove(Vec2 dir) {
  if (UpToTheTabAbove(dir)) return;
  const int leftwards = ToInt(dir.x);
  if (leftwards != 0 && curIndex >= 0 && !values.empty()) SetValue(values[Wrapped(curIndex - leftwards)]);
}

void MenuSettingText::UpTr() {
  if (!L) return;
  const UiText& shown = *value->ui();
  // The distance from the right edge to the start of the text: a width of 120 at an offset of -30
  // puts the arrow at -150.
  const float taken = shown.PreferredWidth() + std::abs(shown.Rectangle().AnchoredPosition().x);
  L->Rectangle().SetAnchoredPosition({-taken, L->Rectangle().AnchoredPosition().y});
}

void MenuSettingText::SetContentActive(bool) {
  ShowFocus({text->ui(), value->ui(), L, R}, noHideBackGround);
  for (UiText* arrow : {L, R}) {
    if (arrow) arrow->SetEnabled(isSelected());
  }
  UpTr();
  UpPanelColor(panel, nullptr);
}

}  // namespace kestro
