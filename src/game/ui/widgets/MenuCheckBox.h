#pragma once

#include "game/ui/widgets/MenuButtonEvent.h"

namespace kestro {

class UiImage;

/// A button that toggles a check mark.
class MenuCheckBox : public MenuClickable {
 public:
  BoundEvent<MenuCheckBox&> CallBackEvent;  ///< Raised after `OnClickEvent`.
  Ref<UiImage> imgChecked;                  ///< Enabled while the box is checked.

  void MakeActive(bool isMouseKlick) override;
  void SetContentActive(bool setAcitve) override;
};

}  // namespace kestro
