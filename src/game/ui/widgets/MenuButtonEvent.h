#pragma once

#include "engine/scene/BoundEvent.h"
#include "game/ui/widgets/MenuButton.h"

namespace kestro {

class Localize;

/// What a plain button and a check box share.
class MenuClickable : public MenuPanelButton {
 public:
  Ref<Localize> text;              ///< Optional.
  bool notHideBackGround = false;  ///< The panel shows without the focus too.
  BoundEvent<> OnClickEvent;
  bool ignoreRenturnPressed = false;  ///< Only a pointer clicks it.
  bool pointer_only = false;          ///< The keys' focus neither comes here nor stays here.

  bool CanUseForFocusKeyBoard() const override { return !pointer_only; }
  bool isContainValue() const override { return false; }
  void WhenCreated() override;

 protected:
  /// Takes the focus, and tells whether the activation is also a click.
  bool FocusAndAccept(bool isMouseKlick);
  void ShowFocusAndHover();
  UiGraphic* Label() const;
};

/// The plain button. A pointer focuses and clicks it at once; the confirming keys click it while it has the focus.
class MenuButtonEvent : public MenuClickable {
 public:
  BoundEvent<MenuButtonEvent&> CallBackEvent;  ///< Raised after `OnClickEvent`.

  void MakeActive(bool isMouseKlick) override;
  void SetContentActive(bool setAcitve) override;
};

}  // namespace kestro
