#include "game/startup/settings/SettingsQualityPanel.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/UiImage.h"
#include "engine/scene/Timing.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/ui/widgets/MenuButton.h"
#include "game/ui/widgets/MenuGroup.h"

namespace kestro {

void SettingsQualityPanel::WhenEnabled() {
  buttons = {fastest, fast, good, buteffull, fantastic};
  UpCurr();
}

void SettingsQualityPanel::UpCurr() {
  const auto preset = static_cast<size_t>(SettingsQuality::type);
  Mark(preset < buttons.size() ? buttons[preset] : fast);
}

void SettingsQualityPanel::Mark(const Ref<MenuButton>& chosen) {
  curButton = chosen;
  for (const Ref<MenuButton>& button : buttons) {
    button->Object().FindChild("Current")->Get<UiImage>()->color = button == curButton ? curColor : notCur;
  }
}

void SettingsQualityPanel::Pressed(MenuButton& button) {
  const auto pressed = std::ranges::find(buttons, Ref(button));
  if (pressed == buttons.end()) return;
  Mark(*pressed);
  chosen_ = static_cast<size_t>(pressed - buttons.begin());
  chosen_in_picture_ = timing::PictureCount();
}

void SettingsQualityPanel::FrameStep() {
  if (chosen_ && timing::PictureCount() > chosen_in_picture_) Apply();
}

void SettingsQualityPanel::Apply() {
  if (!chosen_ || !SettingsValues::me) return;
  SettingsValues::me->render->quality.SetType(static_cast<SettingsQuality::Types>(*std::exchange(chosen_, {})));
  UpCurr();
  SettingsValues::me->Save();
  if (MenuGroup* group = Object().GetAbove<MenuGroup>()) group->InitAllButtons();
}

}  // namespace kestro
