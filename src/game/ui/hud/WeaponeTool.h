#pragma once

#include "game/ui/hud/WeaponButton.h"

namespace kestro {

/// The weapon button of a phone: a tap selects the next weapon, and on foot a longer press opens the gun shop.
class WeaponeTool : public WeaponButton {
 public:
  static inline Ref<WeaponeTool> me;

  /// The next one that can be selected and is not empty; otherwise the selection stays.
  static void NextWeaponeSelect();

  void isNowPressedChanget() override;
  void WhenCreated() override { me = this; }
  void FrameStep() override;

 private:
  static bool haveValidWeapone(const Control& control) { return !!FirstValidWeapon(control); }

  void SetShow(bool b);
  void UpWeponeIcon(const Control& control);
  void CheckPressed(const Control& curControl);

  float pressTime = 0;                 ///< When the press began (game ms).
  bool isSelectWeaponeShowed = false;  ///< This press has opened the shop.
};

}  // namespace kestro
