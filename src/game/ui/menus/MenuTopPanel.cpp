/*
 * Keeps track of the main menu's current page and of the pages beneath it. Every change goes
 * through SetGropuTxt, which links, deactivates and notifies pages, then updates the title, the
 * back buttons and the main panel. Back follows the links down, and from the main panel it returns
 * to the game. The frame step only places and colours the bar's parts.
 */
#include "game/ui/menus/MenuTopPanel.h"

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "game/core/time/hFPS.h"
#include "game/core/time/nTime.h"
#include "game/startup/Localize.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/SettingsResolution.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/menus/MenuSetTopGroup.h"
#include "game/ui/widgets/MenuButtonGroup.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuGroup.h"

namespace kestro {
namespace {

void LogPageChange(const MenuSetTopGroup* next, const MenuSetTopGroup* current) {
  const auto name = [](const MenuSetTopGroup* page) { return page ? page->Name() : "null"; };
  const char* replaces = !next                                 ? ""
                         : next->isNeedReplaceCurMenu(current) ? " willReplace: True"
                                                               : " willReplace: False";
  LogInfo("SetGropuTxt, set: {}   was: {}{}", name(next), name(current), replaces);
}

/// The room to leave at the right of the bar.
float CornerWidth() {
  constexpr float kExitButton = 135, kFrameRateCounter = 130;
  if (SettingsResolution::isWideScreen()) return 0;
  // With both the exit button and the counter shown this is 135 + 130 = 265.
  return (Platform::isNeedExitButton() ? kExitButton : 0) + (hFPS::isActualyVisible() ? kFrameRateCounter : 0);
}

Color PulseColor() {
  constexpr Color kBright{0.39f, 0.5f, 0.53f, 1}, kDark{0.2f, 0.25f, 0.27f, 1};
  // The sine is mapped from -1..1 to 0..1, and one pulse lasts 2π / 0.005, about 1257 ms.
  return Lerp(kBright, kDark, 0.5f + 0.5f * std::sin(0.005f * nTime::Ms()));
}

}  // namespace

void MenuTopPanel::WhenCreated() {
  me = this;
  // The unshifted place; FrameStep offsets from it each time, so the shift does not add up.
  coinsPos = coins->AnchoredPosition();
  backToGameImg = back_to_game->Object().Get<UiImage>();
  back_to_game->canChangeColor = false;
}

void MenuTopPanel::WhenStarted() {
  wasStart = true;
  ShowDefaultPage();
  rpanel_pos = right_panel->AnchoredPosition();
}

void MenuTopPanel::WhenEnabled() {
  if (wasStart) ShowDefaultPage();
}

void MenuTopPanel::ShowDefaultPage() {
  SetGropuTxt(def_button ? def_button->Get<MenuSetTopGroup>() : nullptr, true, false);
}

void MenuTopPanel::FrameStep() {
  // Measured from the middle of the bar, which a window narrower than 16:9 brings nearer the exit button.
  constexpr float kExitCorner = 160;
  const float nearest = Object().Get<UiRect>()->Size().x / 2 - kExitCorner - right_panel->Size().x / 2;
  // For a bar 1600 wide and a panel 300 wide, `nearest` is 800 - 160 - 150 = 490. A built position
  // of 700 less a corner of 265 gives 435, which is smaller and is used.
  right_panel->SetAnchoredPosition({Min(rpanel_pos.x - CornerWidth(), nearest), rpanel_pos.y});
  backToGameImg->color = PulseColor();
  coins->SetAnchoredPosition(coinsPos - Vec2{2 * diamondsTxt->PreferredWidth(), 0});
}

void MenuTopPanel::SetGropuTxt(MenuSetTopGroup* set, bool isReset, bool isBackPressed) {
  LogPageChange(set, cur);
  if (cur == set && !isReset) return;
  const Ref<MenuSetTopGroup> was = cur;
  if (set && !isBackPressed) {
    // A page that does not replace the current one remembers it and leaves it active beneath. On
    // the way back the link is left as it is, so the page returned to still knows its own
    // predecessor.
    set->wasBeforeThisGropu = was && was != set && !set->isNeedReplaceCurMenu(was) ? was : nullptr;
  }
  if (was && (isBackPressed || !set || !set->wasBeforeThisGropu)) was->Object().SetActive(false);
  if (was && was != set) was->ChangeNowActive(false, isBackPressed);
  cur = set;
  if (cur) cur->ChangeNowActive(true, isBackPressed);

  UpCurGroupTxt();
  UpBackButton();
  if (const auto tabs = Object().GetAbove<MenuGroup>(); tabs && !cur) tabs->CurGroup = nullptr;
  // Enabling the page calls SetGropuTxt again through its WhenEnabled. `cur` is already set by
  // now, so that inner call returns at once.
  if (isReset && cur) cur->Object().SetActive(true);
  mainPanel->SetActive(!set);
}

void MenuTopPanel::BackPressed() {
  if (!cur) return BackToGaemPressed();
  if (cur->backPressed()) {
    const Ref<MenuSetTopGroup> beneath = cur->wasBeforeThisGropu;
    // If B lies over A, the first back deactivates B and makes A current, the second closes A and
    // shows the main panel, and the third leaves the menu.
    SetGropuTxt(beneath, false, /*isBackPressed=*/beneath != nullptr);
  } else {
    // The page used the press itself and stays; its title may have changed with it.
    UpCurGroupTxt();
  }
  ResetBackButtonSelect();
}

void MenuTopPanel::BackToGaemPressed() {
  if (MenuEsc::me) MenuEsc::me->BackToGame();
}

void MenuTopPanel::UpCurGroupTxt() { cur_gruop_txt->SetText(cur ? cur->GetText() : ""); }

void MenuTopPanel::UpBackButton() {
  // Exactly one of the two buttons is shown; with no page open it is the return to the game.
  const bool can_go_back = cur && !cur->IsIgnoreBackAndShowReturn2Game();
  back_button->SetActive(can_go_back);
  back_to_game->SetActive(!can_go_back);
}

void MenuTopPanel::ResetBackButtonSelect() {
  if (const auto manager = back_button->focusManger()) manager->Focus(nullptr);
  back_button->isUnderMouseChanget();
}

}  // namespace kestro
