/*
 * Finds whose weapons a HUD button shows, tests screen points against it and switches it on and
 * off. SetVisible keeps nowVisibled, the root object and the press handling in step, and
 * isIntersect reads the same flag, so a hidden button reports no hit.
 */
#include "game/ui/hud/WeaponButton.h"

#include "game/actors/Control.h"
#include "game/actors/camera/FlyCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/core/help/nHelpRects.h"
#include "game/startup/settings/SettingsResolution.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/weapons/Weapone.h"

namespace kestro {

Ref<Control> WeaponButton::Actor() {
  const Ref<InputControl> user = InputControl::GetFirstUser();
  return user && !FlyCamera::me ? user->currentOrParent() : nullptr;
}

Ref<Weapone> WeaponButton::FirstValidWeapon(const Control& control) {
  for (const Ref<Weapone>& weapon : control.weapones) {
    if (weapon && weapon->canBeSelect && weapon->isUseble()) return weapon;
  }
  return {};
}

void WeaponButton::OpenGunShop() { MenuEsc::OpenIt()->ResetAllShowAs().needShowGunsOnStart = true; }

bool WeaponButton::isIntersect(Vec2 pressPos) const {
  return nowVisibled && nHelp::isMouseIntersect(*rectForIntersection(), pressPos);
}

void WeaponButton::WhenStarted() {
  constexpr float kClearOfTheNotch = 25;
  if (!SettingsResolution::isWideScreen()) return;
  UiRect& rect = *root->Get<UiRect>();
  // The shift is scaled with the root: at a local scale of 2 it moves 50 units left.
  rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2{kClearOfTheNotch * root->LocalScale().x, 0});
}

void WeaponButton::SetVisible(bool b) {
  // Callers repeat this in each frame, so the exchange lets only a real change through to the root
  // and the press state.
  if (std::exchange(nowVisibled, b) == b) return;
  root->SetActive(b);
  SetNowButtonDissabe(!b);
}

}  // namespace kestro
