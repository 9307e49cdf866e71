/*
 * Shows one binding and captures a new one. Activating a row that has the focus makes it the
 * shared waitBut, so at most one row waits; its FrameStep then polls the keyboard or the pad until
 * Bind takes a name or the wait is given up. Both ways end in Cansel, which restores the text and
 * notes the frame. The focus manager asks OwnsTheKeys and stays idle through the wait and that
 * last frame.
 */
#include "game/ui/widgets/MenuSettingBut.h"

#include <algorithm>

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/input/Input.h"
#include "engine/scene/Timing.h"
#include "game/actors/input/XBoxImges.h"
#include "game/core/Radurido.h"
#include "game/core/text/hEnum.h"
#include "game/core/time/nTime.h"
#include "game/startup/Localize.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuGroup.h"

namespace kestro {
namespace {

using Pad = JoyStick::But;

/// These work the menu, so they cannot be bound.
constexpr Key kCancelKeys[] = {Key::Return, Key::Escape, Key::BackQuote, Key::KeypadEnter};

}  // namespace

// The frame in which the wait ended still counts: otherwise the Return that cancels a pad row's
// wait could start it again, if the focus manager steps after the row.
bool MenuSettingBut::OwnsTheKeys() { return waitBut || capture_ended_frame_ == timing::FrameCount(); }

void MenuSettingBut::Init(const InputButHelps::SettingsBut& setSb) {
  sb = setSb;
  but = sb.but;
  parentItems = Object().GetAbove<MenuGroup>();
  Object().SetName(std::string(EnumName(but)));
  // Name() returns the object name that was set just above.
  text->SetText(sb.isGroup() ? sb.groupName : Name());
}

void MenuSettingBut::InitParent() {
  MenuPanelButton::InitParent();
  TakeColors(text->ui(), textColor);
}

// Looks at the direct parent only, so rows must be placed straight under the named group.
bool MenuSettingBut::isKeyBoard() const { return Object().Parent()->Name() == "Keyboard"; }

bool MenuSettingBut::isJoyStick() const { return Object().Parent()->Name() == "JoyStick"; }

Values* MenuSettingBut::GetSettingValuesFrom() const {
  if (isKeyBoard()) return SettingsValues::me->keyboard.get();
  if (isJoyStick()) return SettingsValues::me->joystick.get();
  LogError("GetSettingValuesFrom fail, it now KeyBoard and now JoyStick");
  return nullptr;
}

void MenuSettingBut::SetValue(std::string_view setValue) {
  if (setValue == curValue) return;
  curValue = setValue;
  SetValueText(curValue);
  ValChanged();
}

void MenuSettingBut::SetValueText(std::string_view s) {
  value->SetText(s);
  if (!isJoyStick()) return;
  // Text that has no picture, such as the prompt, stays visible as text; otherwise the picture
  // replaces it.
  valueImg->sprite = XBoxImges::Get(hEnum::ToEnum(s, Pad::Unknown));
  valueImg->SetEnabled(valueImg->sprite != nullptr);
  value->ui()->SetEnabled(valueImg->sprite == nullptr);
}

// ---- Waiting for a key

void MenuSettingBut::MakeActive(bool isMouseKlick) {
  // The first activation only moves the focus here and ends another row's wait; the next one
  // starts waiting.
  if (!isSelected()) {
    if (waitBut) waitBut->Cansel();
    parentItems->AllNotActive();
    TakeFocus();
    return;
  }
  if (waitBut) {
    if (!IsDoubleClick(isMouseKlick)) Cansel();
    return;
  }
  constexpr int kDeafFrames = 5;
  isSkipFirstUp = !isMouseKlick;
  // kNever lies so far back that a wait begun by a key does not pass for a double-click.
  clicked_at_ms_ = isMouseKlick ? nTime::Ms() : kNever;
  SetValueText(isJoyStick() ? "Press Pad Button" : "Press Button");
  waitBut = this;
  needSkipFrames = kDeafFrames;
}

bool MenuSettingBut::IsDoubleClick(bool isMouseKlick) const {
  return isMouseKlick && waitBut == this && nTime::Ms() - clicked_at_ms_ < kDoubleClickMs;
}

void MenuSettingBut::Cansel() {
  // Every row calls this when it is disabled or destroyed, so a row that is not waiting must leave
  // another's wait alone.
  if (waitBut != this) return;
  waitBut = nullptr;
  capture_ended_frame_ = timing::FrameCount();
  SetValueText(curValue);
  if (Radurido::me()) Radurido::me()->ui.SkipEsc();
}

void MenuSettingBut::FrameStep() {
  // Input is read once the count is below 0: set to 5, it goes through 5, 4, 3, 2, 1 and 0, which
  // takes six steps.
  if (needSkipFrames < 0) {
    // Must run before isSkipFirstUp is cleared below: in the frame in which the confirming key
    // goes up it is no longer held, yet that release has to be ignored.
    CheckButtons();
  } else {
    --needSkipFrames;
  }
  // Each row checks itself every frame, so rebinding one also updates the mark on the row it
  // clashed with.
  if (const bool clash = HasClash(); clash != std::exchange(dublicate, clash)) SetContentActive(isSelected());
  const LocalizationManager::Lang* language = LocalizationManager::me->curLang;
  if (language != std::exchange(lastLang, language)) SetValueText(curValue);
  // However long the confirming key is held, its release must not end the wait that it began.
  if (!MenuFocusManager::ConfirmIsHeld()) isSkipFirstUp = false;
  MenuPanelButton::FrameStep();
}

void MenuSettingBut::CheckButtons() {
  if (waitBut != this || isSkipFirstUp) return;
  isKeyBoard() ? CheckKeyboard() : CheckPad();
}

void MenuSettingBut::CheckKeyboard() {
  // On a keyboard row B and Start both cancel; on a pad row B can be bound and Start alone among
  // the pad's buttons cancels.
  if (JoyStick::GetKeyDown(Pad::B) || JoyStick::GetKeyDown(Pad::Start)) return Cansel();
  for (const auto& [key, name] : kEnumEntries<Key>) {
    // Keys are taken on release, and the first match in enum order wins if several go up together.
    if (!input::WentUp(key)) continue;
    if (std::ranges::count(kCancelKeys, key) > 0) return Cansel();
    // The menu's own button is bound by a click on the waiting row; a click anywhere else is for what is there.
    if (key == Key::Mouse0 && !isUnderMouse()) return Cansel();
    // For a wait begun by a click at 1000 ms, a release at 1300 ms is the rest of a double-click
    // and is ignored; from 1450 ms on it binds the left button.
    if (key == Key::Mouse0 && IsDoubleClick(true)) {
      ResetPress();  // Nor does it end the wait as an activation.
      return;
    }
    return Bind(name);
  }
}

void MenuSettingBut::CheckPad() {
  // The keyboard cannot bind anything on a pad row, but these keys still end its wait.
  if (std::ranges::any_of(kCancelKeys, input::WentDown)) return Cansel();
  // A click on the row itself stops the wait as its activation.
  if (input::WentUp(Key::Mouse0) && !isUnderMouse()) return Cansel();
  for (const auto& [button, name] : kEnumEntries<Pad>) {
    if (button == Pad::Count || !JoyStick::GetKeyDown(button)) continue;
    return button == Pad::Start ? Cansel() : Bind(name);
  }
}

void MenuSettingBut::Bind(std::string_view name) {
  // Choosing the same key again changes nothing here, so it is Cansel that replaces the prompt
  // with the key's name.
  SetValue(name);
  Cansel();
  ResetPress();  // The click that binds a mouse button would begin the next wait.
}

// ---- The look

bool MenuSettingBut::HasClash() const {
  return std::ranges::any_of(parentItems->GetGroups(), [&](const Ref<MenuButton>& button) {
    const MenuSettingBut* other = button.As<MenuSettingBut>();
    // Equal names clash only within groups that IfSameGroups matches; buttons of other kinds give
    // null and are passed over.
    return other && other != this && other->curValue == curValue && InputButHelps::IfSameGroups(sb, other->sb);
  });
}

void MenuSettingBut::SetContentActive(bool) {
  ShowFocus({text->ui(), value->ui()}, /*keep_panel=*/false);
  // The clash colour goes on between ShowFocus and UpPanelColor, paler but opaque while the row
  // has the focus.
  if (dublicate && panel) panel->color = isSelected() ? Color{1, 0.5f, 0.5f, 1} : Color{1, 0, 0, 0.7f};
  UpPanelColor(panel, nullptr);
}

}  // namespace kestro
