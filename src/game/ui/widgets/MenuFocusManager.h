#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class MenuButton;
class Values;

/// Holds the focus of one screen, moves it with the arrow keys and the d-pad, and activates the focused button.
class MenuFocusManager : public Component {
 public:
  Ref<MenuButton> curActive;
  Values* saveSettingsTo = nullptr;  ///< The settings that the widgets below edit.
  bool is_modal = false;             ///< While it is enabled, the screens opened before it take no input.

  /// Return, the keypad's Enter or a pad's A.
  static bool ConfirmWentDown();
  static bool ConfirmWentUp();
  static bool ConfirmIsHeld();

  /// Gives the focus to a button or to none, and refreshes both looks.
  void Focus(MenuButton* button);
  /// A modal screen lies over this one.
  bool IsCovered() const;

  void WhenEnabled() override;
  void FrameStep() override;
  void WhenDisabled() override;

 private:
  /// +x is leftwards and +y upwards.
  static Vec2 PressedDirection();

  static inline std::vector<Ref<MenuFocusManager>> modal_screens_;  ///< The topmost is last.
  bool confirm_after_move_ = false;  ///< Return came with an arrow: it acts in the next frame, on the widget moved to.
};

/// Keeps a screen usable without a pointer: while it is shown and no visible button has the focus, it hands the focus
/// to the button below it that had it last, or else to `first`, or else to the first one that shows.
class MenuFocusKeeper : public Component {
 public:
  Ref<MenuButton> first;
  bool remember = true;  ///< Otherwise it always starts from `first`.

  void AfterFrameStep() override;
  /// The focus has come to a button of this screen. A click that opens another screen moves the focus on within the
  /// same frame, so it is noted here and not once a frame.
  void Note(MenuButton& button);

 private:
  Ref<MenuButton> last_;
};

/// A strip of buttons that the keys enter at one of them, from wherever they come: the quality presets at the one in
/// use rather than at whichever stands nearest.
class MenuFocusEntry : public Component {
 public:
  Ref<MenuButton> entry;
};

}  // namespace kestro
