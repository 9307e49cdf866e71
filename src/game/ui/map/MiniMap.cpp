/*
 * Runs the HUD corner with the map, the health bar and the list of the actor's counted weapons.
 * Each late step decides visibility, places the corner, follows a change of actor, positions the
 * panel for VR and then refreshes map, bar and list. lastControl is what the later steps work on,
 * so it is updated before them. The static isNeedHide is also asked by the weapon buttons, which
 * keeps them hidden together with the map.
 */
#include "game/ui/map/MiniMap.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/platform/Format.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/FlyCamera.h"
#include "game/actors/hVR.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/touch/Touchs.h"
#include "game/actors/touch/TouchsEdit.h"
#include "game/character/PlayerControl.h"
#include "game/core/Radurido.h"
#include "game/core/components/switches/DisableGameUI.h"
#include "game/core/help/nHelpRects.h"
#include "game/garage/CarGarageUI.h"
#include "game/online/NetUI_PlayersList.h"
#include "game/startup/FadeUI.h"
#include "game/startup/LocalizationManager.h"
#include "game/startup/services/Ads.h"
#include "game/startup/settings/SettingsResolution.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/ui/map/MiniMapShop.h"
#include "game/ui/map/MiniMap_Render.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/wheels/WeaponeSelect.h"
#include "game/weapons/held/PlayerWeaponeBase.h"

namespace kestro {

namespace {

/// What a character holds has the weapon button instead.
bool IsListed(const Weapone* weapon) {
  // The same test drops old lines and admits new ones in UpRightPanel, so a weapon whose count
  // falls to 0 loses its line.
  return weapon && weapon->itemCount() > 0 && !weapon->isDefWeapone() &&
         !dynamic_cast<const PlayerWeaponeBase*>(weapon);
}

}  // namespace

bool MiniMap::isNeedHide(const InputControl* input) {
  const bool covered = WeaponeSelect::isStartSelect || MenuEsc::me || CarGarageUI::createdCount > 0 ||
                       TouchsEdit::isOpen || FadeUI::fadeState != FadeUI::FadeState::Unfaded || NetUI_PlayersList::me ||
                       Ads::isNeedHideTouches();
  const bool unwanted = FlyCamera::me || Radurido::me()->isPaused() || !SettingsValues::User::ShowGui::isVisibleGui ||
                        DisableGameUI::CountCreated > 0;
  // The input may be null, as without a user; then only the screens and settings decide.
  return covered || unwanted || (input && input->currentPlayer() && input->currentPlayer()->isDead());
}

bool MiniMap::isIntersect(Vec2 point) const {
  // While the corner is hidden its rectangle still exists, so without this it would go on claiming
  // presses.
  if (!root->Object().IsActiveInScene()) return false;
  if (nHelp::isMouseIntersect(*root, point)) return true;
  // The refill buttons stand beside the map, outside the corner's own rectangle.
  const auto on = [&](const Ref<UiRect>& button) {
    return button && button->Object().IsActiveInScene() && nHelp::isMouseIntersect(*button, point);
  };
  return shop && (on(shop->live) || on(shop->azot));
}

void MiniMap::WhenCreated() {
  render = Object().GetBelow<MiniMap_Render>();
  // The laid-out size stands for full health; AfterFrameStep scales from it rather than from the
  // current width, which would shrink again every frame.
  liveBarInitSize = liveBar->SizeDelta();
  rightPanel->Object().SetActive(false);
  canvas = Object().Get<Canvas>();
  hVR::ApplyNoZTestMat(Object());
  // Hiding acts on this child, not on the object that holds this component.
  root = Object().Child(0).Get<UiRect>();
  shop = Object().GetBelow<MiniMapShop>();
}

// The view is created after this panel, so it cannot be set up any sooner.
void MiniMap::WhenStarted() { render->Init(true); }

void MiniMap::AfterFrameStep() {
  const Ref<InputControl> user = InputControl::GetFirstUser();
  root->Object().SetActive(!isNeedHide(user));
  PlaceRoot();
  if (!user) return;
  // The search for the VR anchor is done only when the actor changes, for example on getting into
  // a car. Without an actor the anchor is cleared as well.
  if (const Ref<Control> actor = user->currentOrParent(); actor != lastControl) {
    lastControl = actor;
    miniMapPosInVr = actor ? actor->Object().GetBelow<MiniMapPosInVR>() : nullptr;
  }
  if (!lastControl) return;
  PlaceForVr();
  if (root->Object().IsActive()) render->mLateUpdate(lastControl);
  // The bar follows the user's current control, while the map and list use currentOrParent. At
  // half of kFullHealth a bar 200 wide becomes 100; its height stays.
  liveBar->SetSizeDelta({liveBarInitSize.x * user->current->live() / Control::kFullHealth, liveBarInitSize.y});
  UpRightPanel();
}

void MiniMap::PlaceRoot() const {
  constexpr float kLeft = 25, kLeftOnWideScreen = -20, kBelowTheTop = 200;
  if (Touchs::instanceCount < 1) return root->SetAnchoredPosition({});
  // The bottom corners are the thumbs'.
  const float scale = root->Object().LocalScale().x;
  // The offsets grow with the corner's scale: on a canvas 1080 high, scale 1 gives y = 880 and
  // scale 1.5 gives 1080 - 300 = 780.
  root->SetAnchoredPosition({(SettingsResolution::isWideScreen() ? kLeftOnWideScreen : kLeft) * scale,
                             canvas->Rectangle().Size().y - kBelowTheTop * scale});
}

void MiniMap::PlaceForVr() {
  SceneObject& panel = Object();
  if (hVR::isVrNoVirtualScreen() && Cam::isFirstPerson() && miniMapPosInVr) {
    panel.SetParent(&miniMapPosInVr->Object());
    // Returns here because the panel now hangs on the actor's anchor, and UpToVr below is for the
    // other views.
    return panel.SetLocalPose(miniMapPosInVr->miniMapOffset, {});
  }
  hVR::UpToVr(*canvas, false);
  if (hVR::isVrNoVirtualScreen()) {
    // The offsets are added to the pose that UpToVr leaves, so this has to follow that call.
    panel.SetLocalPose(panel.LocalPosition() + posInVR, panel.LocalRotation() * Quat::FromEuler(rotInVR));
  }
}

void MiniMap::UpRightPanel() {
  constexpr int kFramesBetween = 30;
  // After a refresh the counter is 30: the next 29 calls return here and the 30th refreshes again.
  if (--lastUpRightPanel > 0) return;
  lastUpRightPanel = kFramesBetween;
  std::erase_if(panels, [&](const RightPanel& line) {
    // IsListed rejects null, so a weapon that is gone is caught before its control is read. A
    // weapon that passed to another control loses its line too.
    const bool gone = !IsListed(line.w) || line.w->control != lastControl;
    if (gone) line.img->Object().Destroy();
    return gone;
  });
  // Lines are stacked anew on each refresh, which closes the gaps of removed ones: with a height
  // of 30 they stand at 0, 30 and 60.
  float y = 0;
  for (Weapone* weapon : lastControl->weapones) {
    if (!IsListed(weapon)) continue;
    const RightPanel& line = LineFor(*weapon);
    line.text->text = Format("{} {}", weapon->itemCount(), LocalizationManager::KeyToString(weapon->iconText));
    UiRect& rect = line.img->Rectangle();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    y += rect.Size().y;
  }
}

// Reuses the weapon's line or clones the hidden pattern beside it. The returned reference points
// into panels, so it holds only until the next line is added or erased.
MiniMap::RightPanel& MiniMap::LineFor(Weapone& weapon) {
  for (RightPanel& line : panels) {
    if (line.w == &weapon) return line;
  }
  UiImage& image = *CloneWithObject(*rightPanel, rightPanel->Object().Parent());
  image.Object().SetActive(true);
  image.sprite = weapon.iconSprite;
  panels.push_back({weapon, image, image.Object().GetBelow<UiText>()});
  return panels.back();
}

}  // namespace kestro
