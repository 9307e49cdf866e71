#pragma once

#include <optional>

#include "engine/canvas/UiRect.h"
#include "engine/input/Input.h"

namespace kestro {

/// Limits the hit tests of the widgets below it to its rectangle: the window of a scrolling list.
class MenuMaskArea : public Component {
 public:
  bool isIntersect(Vec2 pos) const;

 private:
  mutable Ref<UiRect> ourRect;
};

/// What else happens to the widget on its object.
class MenuButtonSomeEvents : public Component {
 public:
  Ref<SceneObject> whenBecomeActive_ActiveGO;  ///< Activated when the widget stops being disabled.
};

/// Turns fingers and the mouse into a pressed state, a hover state and an activation. Positions are screen pixels.
class MenuPress : public Component {
 public:
  Ref<UiRect> mainRectTransform;
  Ref<UiRect> customIntersectionRect;         ///< Optional: takes the hits in place of the widget's own rectangle.
  bool lastUnderMouse = false;                ///< The hover state at the end of the last frame.
  bool mouseStart = false;                    ///< A mouse press began here and still lasts.
  int touchID_Start = TouchPoint::kNoFinger;  ///< The finger that began here.
  bool canChangeColor = true;
  bool isNowPressed = false;
  bool resetPressWhenPressOutOfRect = false;  ///< Leaving the rectangle cancels the press.
  /// A press that begins this soon after the widget shows, on the wall clock, is the rest of a double-click that
  /// showed it, and is not taken. For what cannot be undone.
  float deafAfterShownMs = 0;
  Ref<MenuMaskArea> maskArea;  ///< The nearest one above, unless it is set.
  Vec2 posWhenPress;
  Ref<MenuButtonSomeEvents> someEvents;

  // The pointer's button: the left mouse button, and in VR also the confirming keys.
  /// The longest time between the clicks of a double-click.
  static constexpr float kDoubleClickMs = 450;

  static bool isPressDown();
  static bool isPressUp();
  static bool isStillPresses();

  Ref<UiRect> rectForIntersection() const {
    return customIntersectionRect ? customIntersectionRect : mainRectTransform;
  }
  bool isUnderMouse() const;
  /// The keys or a pad have just been used in a menu: a pointer that rests where it is hovers over nothing until it
  /// moves, clicks or scrolls, so that only the focus is lit.
  static void KeysTookOver();
  /// Where the pressing pointer is now; zero without a press.
  Vec2 pressPos() const;
  bool nowButtonDissabe() const { return _nowButtonDissabe; }
  void SetNowButtonDissabe(bool disabled);
  /// Ends the press without an activation.
  void ResetPress();
  bool isNeedResetPress(Vec2 pos) const;
  bool isIntersectMaskArea(Vec2 pos) const { return !maskArea || maskArea->isIntersect(pos); }

  /// The activation: by a pointer's release, or else by the keyboard, a pad or a focus move.
  virtual void MakeActive(bool /*isMouseKlick*/) {}
  /// Shows or hides the focused look.
  virtual void SetContentActive(bool /*setAcitve*/) {}
  virtual bool CanUseForFocusKeyBoard() const { return true; }
  virtual void isNowPressedChanget() {}
  /// Also called when the pressed or the disabled state changes.
  virtual void isUnderMouseChanget() {}

  void WhenEnabled() override;
  void FrameStep() override;
  void AfterFrameStep() override;

 protected:
  /// A pointer was released on the widget.
  virtual void Released() { MakeActive(true); }

 private:
  static inline std::optional<Vec2> resting_pointer_;  ///< Where the pointer was when the keys took over.

  void UpTouchPress();
  void UpMousePress();
  void BeginPress(Vec2 pos);
  bool CanBeReachedAt(Vec2 pos) const;
  bool IsTouchHit(Vec2 pos) const;

  bool isNeedSkipOneFrameAfterEnable = false;  ///< The tap that opened a screen must not press anything on it.
  float shown_at_ms_ = 0;
  bool _nowButtonDissabe = false;
};

}  // namespace kestro
