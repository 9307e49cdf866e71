#pragma once

#include "game/ui/widgets/MenuPress.h"

namespace kestro {

class Control;
class Weapone;
class WeaponeUI_ToolItem;

/// What the HUD's two weapon buttons share: they show the selected weapon of the player, or of the player's car.
class WeaponButton : public MenuPress {
 public:
  Ref<SceneObject> root;             ///< All that is seen of it.
  Ref<WeaponeUI_ToolItem> mainItem;  ///< Shows the selected weapon.
  bool nowVisibled = true;

  /// False while it is hidden.
  bool isIntersect(Vec2 pressPos) const;

  void WhenStarted() override;

 protected:
  /// None while the photo camera flies.
  static Ref<Control> Actor();
  /// The first one that can be selected and used.
  static Ref<Weapone> FirstValidWeapon(const Control& control);
  static void OpenGunShop();

  void SetVisible(bool b);
};

}  // namespace kestro
