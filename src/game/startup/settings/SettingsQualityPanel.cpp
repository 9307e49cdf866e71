#include "game/startup/settings/SettingsQualityPanel.h"

#include <algorithm>

#include "engine/canvas/UiImage.h"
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
  curButton = preset < buttons.size() ? buttons[preset] : fast;
  for (const Ref<MenuButton>& button : buttons) {
    button->Object().FindChild("Current")->Get<UiImage>()->color = button == curButton ? curColor : notCur;
  }
}

void SettingsQualityPanel::Pressed(MenuButton& button) {
  if (const auto pressed = std::ranges::find(buttons, Ref(button)); pressed != buttons.end()) {
    SettingsValues::me->render->quality.SetType(static_cast<SettingsQuality::Types>(pressed - buttons.begin()));
  }
  UpCurr();
  SettingsValues::me->Save();
  if (MenuGroup* group = Object().GetAbove<MenuGroup>()) group->InitAllButtons();
}

}  // namespace kestro
