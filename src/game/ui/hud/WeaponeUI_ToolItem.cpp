/*
 * Keeps an item's picture, counts and hit rectangle in step with the weapon it is given, or turns
 * it into the shop's item. UpWeponeIcon can run every frame: the last counts and has_room_ are
 * remembered, so texts and size change only when needed. Callers read canvasEnable afterwards to
 * decide whether to show the item.
 */
#include "game/ui/hud/WeaponeUI_ToolItem.h"

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "game/weapons/Weapone.h"
#include "game/weapons/WeaponeInfo.h"

namespace kestro {

void WeaponeUI_ToolItem::WhenCreated() { baseButColor = butImg->color; }

void WeaponeUI_ToolItem::MakeRoomForCounts(bool needed) {
  if (std::exchange(has_room_, needed) == needed) return;
  // The rectangle as laid out includes the counts. If it is 100 wide and counts_width is 40, it
  // shrinks to 60 without them and returns to 100 with them.
  intersecton->SetSizeDelta(intersecton->SizeDelta() + Vec2{needed ? counts_width : -counts_width, 0});
}

void WeaponeUI_ToolItem::UpWeponeIcon(Weapone* setWeapone) {
  weapone = setWeapone;
  is_shop = false;
  canvasEnable = setWeapone != nullptr;
  if (!weapone) return;
  butImg->texture = weapone->infoFrom ? weapone->infoFrom->iconTexture : nullptr;
  MakeRoomForCounts(weapone->isShowOnUIAmountOfItems());
  if (!weapone->isShowOnUIAmountOfItems()) return ClearCounts();

  canvasEnable = !weapone->isEmpty();
  const int clip = weapone->itemCount();
  const int reserve = weapone->isUseAdditionalItems() ? weapone->itemAdditionalsCount() : 0;
  if (std::exchange(lastItemCount, clip) != clip) count->text = std::to_string(clip);
  // A reserve of 0 shows as no text. After ClearCounts the remembered value is kNoCount, so the
  // next count is written even if it equals the old one.
  if (std::exchange(lastAdditonalCount, reserve) != reserve) count2->text = reserve > 0 ? std::to_string(reserve) : "";
}

void WeaponeUI_ToolItem::SetShopSprite(std::shared_ptr<Texture> setSprite) {
  weapone = nullptr;
  is_shop = canvasEnable = true;
  butImg->texture = std::move(setSprite);
  // Must come before the label, which uses the text that this clears.
  ClearCounts();
  count->text = "Shop";
}

void WeaponeUI_ToolItem::ClearCounts() {
  lastItemCount = lastAdditonalCount = kNoCount;
  count->text.clear();
  count2->text.clear();
}

void WeaponeUI_ToolItem::UpRessed(bool Pressed) {
  constexpr float kPressedShade = 0.7f;
  // Shaded from the stored colour, so repeated calls do not darken it further.
  butImg->color = Pressed ? baseButColor * kPressedShade : baseButColor;
}

}  // namespace kestro
