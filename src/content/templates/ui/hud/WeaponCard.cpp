/*
 * Builds the weapon button in two forms, one for the bottom right corner and one, for phones, at
 * the top right. AddButton does the shared work: it makes the canvas, the component and the
 * selected weapon's card, and connects them. The first form then adds a panel with one more card
 * as the pattern for the other weapons.
 */
#include "content/templates/ui/hud/HudParts.h"
#include "engine/canvas/Canvas.h"
#include "game/ui/hud/WeaponeTool.h"
#include "game/ui/hud/WeaponeUI_Tool.h"
#include "game/ui/hud/WeaponeUI_ToolItem.h"

namespace kestro::hud {

namespace {

constexpr Vec2 kCardSize{196, 76};

/// The weapon's picture at the left, and its two counts one above the other at the right.
WeaponeUI_ToolItem& AddCard(SceneObject& parent, std::string name) {
  UiRect& card = UiRect::AddTo(parent, std::move(name)).Place(anchor::kBottomRight, {}, kCardSize);
  UiImage::AddTo(card, kGlass, theme::kCornerRadius);
  auto& item = card.Object().Add<WeaponeUI_ToolItem>();
  item.intersecton = card;
  item.counts_width = 60;
  item.butImg =
      UiRect::AddTo(card.Object(), "Picture").Place(anchor::kLeft, {10, 0}, {116, 58}).Object().Add<UiTexture>();
  item.butImg->color = theme::kText;
  // The two counts meet without overlapping: the clip spans from -6 to 28 about the card's middle,
  // and the reserve from -28 to -6.
  item.count = UiText::AddTo(UiRect::AddTo(card.Object(), "Clip").Place(anchor::kRight, {-14, 11}, {54, 34}), "",
                             {30, FontWeight::kBold}, anchor::kRight, theme::kAccent);
  item.count2 = UiText::AddTo(UiRect::AddTo(card.Object(), "Reserve").Place(anchor::kRight, {-14, -17}, {54, 22}), "",
                              {18, FontWeight::kMedium}, anchor::kRight, theme::kDimText);
  item.count->min_size = item.count2->min_size = 12;
  return item;
}

template <class Button>
Button& AddButton(SceneObject& root, Vec2 corner) {
  Canvas::AddTo(root, theme::kHudDesignSize);
  auto& button = root.Add<Button>();
  // Turns the corner into a direction towards the screen's middle: the bottom right, (1, 0), gives
  // (-1, 1), and the top right, (1, 1), gives (-1, -1).
  const Vec2 inwards = Vec2::kOne - corner * 2;
  UiRect& rect = UiRect::AddTo(root, "Root").Place(corner, inwards * kMargin, kCardSize);
  button.root = rect.Object();
  button.mainItem = AddCard(*button.root, "Selected");
  button.customIntersectionRect = button.mainItem->intersecton;
  return button;
}

}  // namespace

void BuildWeaponButton(SceneObject& root) {
  auto& button = AddButton<WeaponeUI_Tool>(root, anchor::kBottomRight);
  // A point without size, 8 units to the left of the selected card. Cards are anchored at their
  // bottom right, so they extend from it to the left and upwards, clear of that card.
  button.itemsPanel = UiRect::AddTo(*button.root, "Items").Place(anchor::kBottomLeft, {-8, 0}, {}).Object();
  button.subItemsFrom = AddCard(*button.itemsPanel, "Item");
}

void BuildPhoneWeaponButton(SceneObject& root) { AddButton<WeaponeTool>(root, anchor::kTopRight); }

}  // namespace kestro::hud
