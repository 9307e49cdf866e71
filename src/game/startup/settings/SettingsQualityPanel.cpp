/*
 * Turns a press on a preset button into a changed preset over several frames. `Pressed` only moves
 * the mark and records the choice; `FrameStep` hands it to `Apply` once the picture count has
 * moved on, and from then on watches the render counters until `Settle` lifts the compile limit.
 * The two optionals are the whole state: `chosen_` waits to be applied, `settling_since_` waits
 * for programs. Leaving the page runs both remaining steps at once.
 */
#include "game/startup/settings/SettingsQualityPanel.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/UiImage.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Timing.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/ui/widgets/MenuButton.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuGroup.h"

namespace kestro {

void SettingsQualityPanel::WhenEnabled() {
  buttons = {fastest, fast, good, buteffull, fantastic};
  UpCurr();
}

void SettingsQualityPanel::UpCurr() {
  const auto preset = static_cast<size_t>(SettingsQuality::type);
  // `Unknown` casts to 5, one past the last button, so it marks the `fast` button instead of
  // reading outside the array.
  Mark(preset < buttons.size() ? buttons[preset] : fast);
}

void SettingsQualityPanel::Mark(const Ref<MenuButton>& chosen) {
  curButton = chosen;
  if (const auto strip = Object().Get<MenuFocusEntry>()) strip->entry = chosen;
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

void SettingsQualityPanel::WhenDisabled() {
  Apply();
  Settle();  // What is still missing is compiled in the next picture, rather than left out of the street's.
}

void SettingsQualityPanel::FrameStep() {
  if (chosen_ && timing::PictureCount() > chosen_in_picture_) Apply();
  if (!settling_since_) return;
  const int64_t pictures = timing::PictureCount() - *settling_since_;
  const RenderCounters& last = render::Counters();
  // A count of zero is believed only from the second picture on. Applied at picture 500, a preset
  // settles at 502 at the earliest, and at 741 whatever is still missing.
  if (pictures > kMostSettlingPictures || (pictures > 1 && last.compiled == 0 && last.left_out == 0)) Settle();
}

void SettingsQualityPanel::Settle() {
  // Emptying the optional here makes a second call return at once.
  if (!std::exchange(settling_since_, {})) return;
  render::LimitNewPrograms(-1);
  if (working) working->Object().SetActive(false);
}

void SettingsQualityPanel::Apply() {
  if (!chosen_ || !SettingsValues::me) return;
  SettingsValues::me->render->quality.SetType(static_cast<SettingsQuality::Types>(*std::exchange(chosen_, {})));
  UpCurr();
  SettingsValues::me->Save();
  if (MenuGroup* group = Object().GetAbove<MenuGroup>()) group->InitAllButtons();
  if (!render::IsStarted()) return;
  render::LimitNewPrograms(kProgramsAPicture);
  settling_since_ = timing::PictureCount();
  if (!working || !curButton) return;
  working->Object().SetParent(&curButton->Object(), Keep::kLocalPose);
  working->Object().SetActive(true);
}

}  // namespace kestro
