#pragma once

#include <vector>

#include "game/ui/hud/WeaponButton.h"

namespace kestro {

class Texture;

/// The weapon button for play with a mouse. It leaves an empty weapon for a usable one, and while it is pressed it
/// shows the player's other weapons as sub-items, one of which the release chooses.
class WeaponeUI_Tool : public WeaponButton {
 public:
  static inline Ref<WeaponeUI_Tool> me;

  Ref<SceneObject> itemsPanel;
  Ref<WeaponeUI_ToolItem> subItemsFrom;  ///< The pattern of a sub-item.

  /// A press there must neither fire nor turn the camera.
  static bool isMouseIntersect(Vec2 pos) { return me && me->isIntersect(pos); }

  /// With `shopTexture` the sub-item stands for the gun shop.
  void AddItem(Weapone* weapone, std::shared_ptr<Texture> shopTexture);

  void isNowPressedChanget() override;
  void WhenCreated() override;
  void FrameStep() override;

 private:
  static void TryToSelectWalidWeapone(Control& control);
  /// Lays out one sub-item for each of the actor's other usable weapons, once a press.
  void InitItemsIfNeed();
  void StackIfTooWide();
  void CheckSubItemsPressed();
  Ref<WeaponeUI_ToolItem> GetSubItemUnder(Vec2 pos) const;
  void SetPressedItem(WeaponeUI_ToolItem* item);

  std::vector<Ref<WeaponeUI_ToolItem>> items;
  Ref<WeaponeUI_ToolItem> lastUnderMouseItem;
  bool isInitItems = false;  ///< The sub-items are those of this press.
};

}  // namespace kestro
