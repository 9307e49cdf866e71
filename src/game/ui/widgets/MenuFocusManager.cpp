/*
 * Drives a screen's focus from the keyboard and the pad, and restores it when it is lost. In
 * FrameStep the manager either moves the focus or activates the button that has it, while Focus
 * tells the nearest keeper above the new button, which may remember it. After the frame's steps
 * the keeper hands the focus on if its holder is gone, hidden or closed to the keys. The managers
 * share one stack of open modal screens, and while it is not empty only the topmost takes the
 * keys.
 */
#include "game/ui/widgets/MenuFocusManager.h"

#include <utility>

#include "engine/input/Input.h"
#include "game/actors/hVR.h"
#include "game/actors/input/JoyStick_Mapper.h"
#include "game/ui/widgets/MenuButton.h"
#include "game/ui/widgets/MenuSettingBut.h"
#include "game/ui/widgets/MenuSounds.h"

namespace kestro {
namespace {

bool IsShown(const MenuButton* button) { return button && button->Object().IsActiveInScene(); }

// Opposite keys that go down in one frame cancel out to 0.
float Towards(bool positive, bool negative) { return static_cast<float>(positive - negative); }

}  // namespace

bool MenuFocusManager::ConfirmWentDown() {
  return input::WentDown(Key::Return) || input::WentDown(Key::KeypadEnter) || JoyStick::GetKeyDown(JoyStick::But::A);
}

bool MenuFocusManager::ConfirmWentUp() {
  return input::WentUp(Key::Return) || input::WentUp(Key::KeypadEnter) || JoyStick::GetKeyUp(JoyStick::But::A);
}

bool MenuFocusManager::ConfirmIsHeld() {
  return input::IsHeld(Key::Return) || input::IsHeld(Key::KeypadEnter) || JoyStick::GetKey(JoyStick::But::A);
}

void MenuFocusManager::WhenEnabled() {
  if (is_modal) modal_screens_.push_back(this);
}

// Erases the screen wherever it stands in the stack, so modal screens may close in any order.
void MenuFocusManager::WhenDisabled() { std::erase(modal_screens_, this); }

bool MenuFocusManager::IsCovered() const { return !modal_screens_.empty() && modal_screens_.back() != this; }

void MenuFocusManager::Focus(MenuButton* button) {
  if (curActive == button) return;
  // curActive already names the new button when the two looks are refreshed.
  const Ref<MenuButton> previous = std::exchange(curActive, button);
  if (previous) previous->SetContentActive(false);
  if (!button) return;
  button->SetContentActive(true);
  if (const auto keeper = button->Object().GetAbove<MenuFocusKeeper>()) keeper->Note(*button);
}

Vec2 MenuFocusManager::PressedDirection() {
  using Pad = JoyStick::But;
  const Vec2 keys{Towards(input::WentDown(Key::ArrowLeft), input::WentDown(Key::ArrowRight)),
                  Towards(input::WentDown(Key::ArrowUp), input::WentDown(Key::ArrowDown))};
  // The arrows win over the d-pad, which is not read at all while the pad is being mapped. Left
  // and Down in one frame give {1, -1}.
  if (keys != Vec2::kZero || JoyStick_Mapper::isMapping) return keys;
  return {Towards(JoyStick::GetKeyDown(Pad::Left), JoyStick::GetKeyDown(Pad::Right)),
          Towards(JoyStick::GetKeyDown(Pad::Up), JoyStick::GetKeyDown(Pad::Down))};
}

void MenuFocusManager::FrameStep() {
  // Done before the early return below, so the resting pointer stops hovering even if this screen
  // ignores the keys.
  if (PressedDirection() != Vec2::kZero || ConfirmWentDown() || input::WentDown(Key::Escape) ||
      JoyStick::GetKeyDown(JoyStick::But::B)) {
    MenuPress::KeysTookOver();
  }
  const bool confirmed = ConfirmWentDown() || std::exchange(confirm_after_move_, false);
  if (!curActive || MenuSettingBut::OwnsTheKeys() || hVR::isVrMode() || IsCovered()) return;
  if (const Vec2 dir = PressedDirection(); dir != Vec2::kZero) {
    MenuSounds::Play(MenuSounds::Kind::kFocus);
    curActive->MoveFocus(dir);
    // Keys typed quickly behind a slow picture come in one frame: Return then acts on the widget that Down came to,
    // once the focus is there.
    confirm_after_move_ = ConfirmWentDown();
  } else if (confirmed && IsShown(curActive) && !JoyStick_Mapper::isMapping) {
    MenuSounds::Play(MenuSounds::Kind::kClick);
    curActive->MakeActive(false);
  }
}

void MenuFocusKeeper::AfterFrameStep() {
  const auto manager = Object().GetAbove<MenuFocusManager>();
  // A run of the pad's mapping lasts for as long as its hidden start button keeps the focus.
  if (!manager || JoyStick_Mapper::isMapping) return;
  if (IsShown(manager->curActive) && manager->curActive->CanUseForFocusKeyBoard()) {
    // A usable focus outside this keeper's object is left where it is and not remembered here.
    if (manager->curActive->Object().IsWithin(Object())) Note(*manager->curActive);
    return;
  }
  manager->Focus(IsShown(last_) ? last_ : IsShown(first) ? first : Object().GetBelow<MenuButton>());
}

void MenuFocusKeeper::Note(MenuButton& button) {
  // The fallback above tests only whether last_ is shown, so a remembered button that the keys
  // cannot use would be picked again every frame.
  if (remember && button.CanUseForFocusKeyBoard()) last_ = button;
}

}  // namespace kestro
