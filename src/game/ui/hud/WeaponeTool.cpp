/*
 * Turns one button into two actions by the length of the press. Each frame refreshes the icon,
 * runs the base press step and then looks for a long press; without an actor the button is hidden
 * and the rest is skipped. isSelectWeaponeShowed links press and release: once the shop has
 * opened, letting go does not switch weapons as well.
 */
#include "game/ui/hud/WeaponeTool.h"

#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
#include "game/core/time/nTime.h"
#include "game/ui/hud/WeaponeUI_ToolItem.h"
#include "game/ui/map/MiniMap.h"
#include "game/weapons/Weapone.h"

namespace kestro {

void WeaponeTool::FrameStep() {
  const Ref<Control> actor = Actor();
  if (!actor) return SetVisible(false);
  UpWeponeIcon(*actor);
  MenuPress::FrameStep();
  CheckPressed(*actor);
}

void WeaponeTool::UpWeponeIcon(const Control& control) {
  mainItem->UpWeponeIcon(control.selectWeapone);
  // With no weapon set, UpWeponeIcon returns before it touches the texts, so the last weapon's
  // numbers would stay.
  if (!mainItem->canvasEnable) mainItem->ClearCounts();
  const bool has_weapon = mainItem->canvasEnable || haveValidWeapone(control);
  SetVisible(has_weapon && !MiniMap::isNeedHide(InputControl::GetFirstUser()));
}

void WeaponeTool::isNowPressedChanget() {
  LogInfo("*************** Now pressed {}", isNowPressed);
  mainItem->UpRessed(isNowPressed);
  pressTime = nTime::Game();
  if (isNowPressed) return;
  // This must read the flag before SetShow(false) clears it for the next press.
  if (!isSelectWeaponeShowed && nowVisibled) NextWeaponeSelect();
  SetShow(false);
}

void WeaponeTool::CheckPressed(const Control& curControl) {
  constexpr float kLongestTapMs = 150;
  if (!isNowPressed || isSelectWeaponeShowed || curControl.ToCar() || nTime::Game() - pressTime <= kLongestTapMs)
    return;
  LogInfo("********************* Now show gun shop");
  SetShow(true);
}

void WeaponeTool::SetShow(bool b) {
  if (std::exchange(isSelectWeaponeShowed, b) != b && b) OpenGunShop();
}

void WeaponeTool::NextWeaponeSelect() {
  const Ref<Control> actor = Actor();
  if (!actor) return;
  const std::vector<Ref<Weapone>>& weapons = actor->weapones;
  const size_t current = std::ranges::find(weapons, actor->selectWeapone) - weapons.begin();
  const bool listed = current < weapons.size();
  // With four weapons and index 2 selected, this tries 3, 0 and 1. An unlisted selection gives
  // current == size, so the search starts at index 0 and accepts an empty weapon too.
  for (size_t step = listed ? 1 : 0; step < weapons.size(); ++step) {
    Weapone* next = weapons[(current + step) % weapons.size()];
    if (next && next->canBeSelect && !(listed && next->isEmpty())) return actor->SetSelectWeapone(next);
  }
}

}  // namespace kestro
