/*
 * Shows the selected weapon and, while pressed, a row or column of alternatives to drag onto. A
 * press builds the sub-items and opens their panel, each frame moves the highlight to the item
 * under the pointer, and the release acts on the highlighted one. lastUnderMouseItem carries the
 * choice from the frames to the release, and isInitItems limits the building to once a press.
 */
#include "game/ui/hud/WeaponeUI_Tool.h"

#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/touch/Touchs.h"
#include "game/core/help/nHelpRects.h"
#include "game/ui/hud/WeaponeUI_ToolItem.h"
#include "game/ui/map/MiniMap.h"
#include "game/weapons/Weapone.h"

namespace kestro {

void WeaponeUI_Tool::WhenCreated() {
  me = this;
  // The pattern stays hidden; AddItem switches on each clone once it is filled and placed.
  subItemsFrom->Object().SetActive(false);
  isNowPressedChanget();
}

void WeaponeUI_Tool::AddItem(Weapone* weapone, std::shared_ptr<Texture> shopTexture) {
  WeaponeUI_ToolItem& item = *CloneWithObject(*subItemsFrom, itemsPanel);
  item.UpWeponeIcon(weapone);
  if (shopTexture) item.SetShopSprite(std::move(shopTexture));
  // Leftwards from the button, each as wide as its counts need.
  constexpr float kGap = 8;
  // The offset sums the items already in the list: after widths of 60 and 90, the third stands at
  // -(60 + 8 + 90 + 8) = -166. The new item is therefore added to the list only afterwards.
  float taken = 0;
  for (const Ref<WeaponeUI_ToolItem>& before : items) taken += before->Object().Get<UiRect>()->Size().x + kGap;
  UiRect& rect = *item.Object().Get<UiRect>();
  rect.SetAnchoredPosition({-taken, rect.AnchoredPosition().y});
  items.push_back(item);
  item.Object().SetActive(true);
}

void WeaponeUI_Tool::FrameStep() {
  MenuPress::FrameStep();
  const Ref<Control> actor = Actor();
  if (!actor) return SetVisible(false);
  mainItem->UpWeponeIcon(actor->selectWeapone);
  // canvasEnable is false for no weapon and for a counted one that is empty. The replacement
  // reaches the icon at the next frame's UpWeponeIcon.
  if (!mainItem->canvasEnable) TryToSelectWalidWeapone(*actor);
  SetVisible(mainItem->canvasEnable && !MiniMap::isNeedHide(InputControl::GetFirstUser()) && !Touchs::me);
  CheckSubItemsPressed();
}

void WeaponeUI_Tool::TryToSelectWalidWeapone(Control& control) {
  if (const Ref<Weapone> valid = FirstValidWeapon(control)) control.SetSelectWeapone(valid);
}

void WeaponeUI_Tool::CheckSubItemsPressed() {
  if (!isNowPressed) return;
  // The highlighted item keeps the highlight while the pointer is on it, even where another
  // overlaps. Off every sub-item the search gives none, and a release there chooses nothing.
  if (lastUnderMouseItem && nHelp::isMouseIntersect(*lastUnderMouseItem->intersecton, pressPos())) return;
  SetPressedItem(GetSubItemUnder(pressPos()));
}

Ref<WeaponeUI_ToolItem> WeaponeUI_Tool::GetSubItemUnder(Vec2 pos) const {
  for (const Ref<WeaponeUI_ToolItem>& item : items) {
    if (nHelp::isMouseIntersect(*item->intersecton, pos)) return item;
  }
  return {};
}

void WeaponeUI_Tool::SetPressedItem(WeaponeUI_ToolItem* item) {
  if (lastUnderMouseItem) lastUnderMouseItem->UpRessed(false);
  lastUnderMouseItem = item;
  if (item) item->UpRessed(true);
}

void WeaponeUI_Tool::InitItemsIfNeed() {
  if (std::exchange(isInitItems, true)) return;
  // The list is emptied before the loop below, because AddItem places each new item by those
  // already in it.
  for (const Ref<WeaponeUI_ToolItem>& item : std::exchange(items, {})) {
    if (item) item->Object().Destroy();
  }
  const Ref<Control> actor = Actor();
  if (!actor) return;
  for (Weapone* weapon : actor->weapones) {
    if (weapon && weapon != actor->selectWeapone && weapon->canBeSelect && weapon->isUseble()) AddItem(weapon, nullptr);
  }
  StackIfTooWide();
}

// In a narrow window the row would run off its left edge: the offer then stands in a column over the button.
void WeaponeUI_Tool::StackIfTooWide() {
  constexpr float kGap = 8;
  const UiRect& panel = *itemsPanel->Get<UiRect>();
  const float scale = itemsPanel->WorldScale().x;
  if (items.empty() || scale <= 0) return;
  // Dividing by the scale turns the world position into the panel's own units: a corner at x = 300
  // with scale 2 leaves 150 - 8 = 142 for the row.
  const float room = panel.WorldCorners()[0].x / scale - kGap;
  const UiRect& leftmost = *items.back()->Object().Get<UiRect>();
  // The last item added is the leftmost, so its offset plus its width is the row's length: at -166
  // and 60 wide, the row needs 226.
  if (-leftmost.AnchoredPosition().x + leftmost.Size().x <= room) return;
  // The panel stands a gap to the left of the button, the items' right edges on it.
  const UiRect& button = *mainItem->Object().Get<UiRect>();
  float y = button.Size().y + kGap;
  for (const Ref<WeaponeUI_ToolItem>& item : items) {
    UiRect& rect = *item->Object().Get<UiRect>();
    rect.SetAnchoredPosition({button.Size().x + kGap, y});
    y += rect.Size().y + kGap;
  }
}

void WeaponeUI_Tool::isNowPressedChanget() {
  if (isNowPressed) InitItemsIfNeed();
  itemsPanel->SetActive(isNowPressed);
  // Copied first, since SetPressedItem below overwrites lastUnderMouseItem.
  const Ref<WeaponeUI_ToolItem> chosen = lastUnderMouseItem;
  // A press starts with the main item highlighted, so letting go without moving leaves the
  // selection as it is.
  SetPressedItem(isNowPressed ? mainItem : nullptr);
  if (isNowPressed) return;
  isInitItems = false;  // What he carries may have changed by his next press.
  if (!chosen || chosen == mainItem) return;
  // Tested before the weapon, because a shop item has none.
  if (chosen->is_shop) return OpenGunShop();
  if (chosen->weapone && chosen->weapone->control) chosen->weapone->control->SetSelectWeapone(chosen->weapone);
}

}  // namespace kestro
