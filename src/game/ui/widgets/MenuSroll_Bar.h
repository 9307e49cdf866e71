#pragma once

#include "game/ui/widgets/MenuPress.h"

namespace kestro {

class MenuSroll_Area;
class UiImage;

/// The scroll bar of the area above it.
class MenuSroll_Bar : public MenuPress {
 public:
  Ref<MenuSroll_Area> scrollArea;
  Ref<UiImage> handelPos;      ///< The handle, anchored at the bar's start.
  Vec2 handleOffsetWhenPress;  ///< Where on the handle the press began.
  bool isPressOverHandel = false;

  /// The pointer from the bar's top left corner, in the bar's units.
  Vec2 getPressLocal() const;

  void isNowPressedChanget() override;
  void WhenCreated() override;
  void FrameStep() override;
};

}  // namespace kestro
