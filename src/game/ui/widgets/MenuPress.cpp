/*
 * Works out presses, hover and activation for one widget. FrameStep handles the fingers, then the
 * mouse, and reports a change of the combined pressed state; a release on the widget goes to
 * Released, which activates it by default. Hover is worked out after the frame's steps. Widgets
 * share two static values: nowScrolling, through which a scrolling list cancels the presses of
 * others, and the resting pointer, which mutes hover after the keys were used.
 */
#include "game/ui/widgets/MenuPress.h"

#include <algorithm>
#include <array>

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "game/actors/hVR.h"
#include "game/core/help/nHelpRects.h"
#include "game/core/input/hInput.h"
#include "game/core/time/nTime.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuSliderPanel.h"
#include "game/ui/widgets/MenuSroll_Area.h"

namespace kestro {

bool MenuMaskArea::isIntersect(Vec2 pos) const {
  if (!ourRect) ourRect = Object().Get<UiRect>();
  return nHelp::isMouseIntersect(*ourRect, pos);
}

bool MenuPress::isPressDown() {
  // In VR the confirming keys act as the pointer's button; MenuFocusManager::FrameStep does not
  // act on them there, so a press is not handled twice.
  return input::WentDown(Key::Mouse0) || (hVR::isVrMode() && MenuFocusManager::ConfirmWentDown());
}

bool MenuPress::isPressUp() {
  return input::WentUp(Key::Mouse0) || (hVR::isVrMode() && MenuFocusManager::ConfirmWentUp());
}

bool MenuPress::isStillPresses() {
  return input::IsHeld(Key::Mouse0) || (hVR::isVrMode() && MenuFocusManager::ConfirmIsHeld());
}

void MenuPress::WhenEnabled() {
  isNeedSkipOneFrameAfterEnable = true;
  shown_at_ms_ = nTime::Ms();
  // Depends on mainRectTransform being unset, so it must come before the next line sets it.
  if (!mainRectTransform) someEvents = Object().Get<MenuButtonSomeEvents>();
  mainRectTransform = Object().Get<UiRect>();
  if (!maskArea) maskArea = Object().GetAbove<MenuMaskArea>();
}

void MenuPress::FrameStep() {
  // The exchange stands first so that the skip is used up even when there is no rectangle yet.
  if (std::exchange(isNeedSkipOneFrameAfterEnable, false) || !rectForIntersection()) return;
  UpTouchPress();
  UpMousePress();
  const bool pressed = touchID_Start != TouchPoint::kNoFinger || mouseStart;
  // Released has run inside the two calls above while isNowPressed was still true, which is what
  // lets an activation call ResetPress.
  if (pressed == std::exchange(isNowPressed, pressed)) return;
  isNowPressedChanget();
  isUnderMouseChanget();
}

void MenuPress::AfterFrameStep() {
  const bool hovered = isUnderMouse();
  if (hovered != std::exchange(lastUnderMouse, hovered)) isUnderMouseChanget();
}

void MenuPress::UpTouchPress() {
  bool found = false;
  for (const TouchPoint& touch : input::Touches()) {
    const bool began = touch.phase == TouchPoint::Phase::kBegan && !_nowButtonDissabe;
    if (began && IsTouchHit(touch.position) && CanBeReachedAt(touch.position)) {
      touchID_Start = touch.finger;
      BeginPress(touch.position);
    }
    // Other fingers neither keep this press alive nor end it.
    if (touch.finger != touchID_Start) continue;
    found = true;
    if (isNeedResetPress(touch.position)) {
      touchID_Start = TouchPoint::kNoFinger;
    } else if (touch.phase == TouchPoint::Phase::kEnded && IsTouchHit(touch.position)) {
      Released();
      touchID_Start = TouchPoint::kNoFinger;
    }
  }
  // Also frees a finger that was lifted outside the rectangle: it gets no release, and is dropped
  // once it is no longer listed.
  if (!found) touchID_Start = TouchPoint::kNoFinger;
}

void MenuPress::UpMousePress() {
  // Fingers take precedence, so a platform that also reports a touch as mouse input does not press
  // twice.
  if (!input::Touches().empty()) return;
  const Vec2 pos = input::MousePosition();
  const auto pointed_at = [&] { return hVR::isMouseOrHeadIntersect(*rectForIntersection()); };
  if (!mouseStart) {
    mouseStart = !_nowButtonDissabe && isPressDown() && pointed_at() && CanBeReachedAt(pos);
    if (mouseStart) BeginPress(pos);
    // The release is looked for from the next frame on, so the pressed state is reported before
    // any activation.
    return;
  }
  // Comes before mouseStart is cleared, so pressPos still gives the pointer's position during the
  // activation.
  if (isPressUp() && pointed_at() && CanBeReachedAt(pos)) Released();
  if (!isStillPresses() || isNeedResetPress(pos)) mouseStart = false;
}

void MenuPress::BeginPress(Vec2 pos) {
  posWhenPress = pos;
  // A scroll left over from an earlier press would make isNeedResetPress cancel this one at once.
  MenuSroll_Area::nowScrolling = nullptr;
}

bool MenuPress::CanBeReachedAt(Vec2 pos) const {
  if (!isIntersectMaskArea(pos) || MenuSliderPanel::IsUnderMouse(pos)) return false;
  // A widget shown at 1000 ms with a limit of 450 refuses presses until 1450 ms. Hover goes
  // through this test too, so it does not light up earlier either.
  if (nTime::Ms() - shown_at_ms_ < deafAfterShownMs) return false;
  const auto screen = Object().GetAbove<MenuFocusManager>();
  return !screen || !screen->IsCovered();
}

bool MenuPress::IsTouchHit(Vec2 pos) const {
  return nHelp::isMouseIntersect(*rectForIntersection(), pos) && isIntersectMaskArea(pos);
}

bool MenuPress::isNeedResetPress(Vec2 pos) const {
  // A scroll area's own press survives its scrolling.
  if (MenuSroll_Area::nowScrolling && MenuSroll_Area::nowScrolling != this) return true;
  return resetPressWhenPressOutOfRect && !IsTouchHit(pos);
}

void MenuPress::KeysTookOver() { resting_pointer_ = input::MousePosition(); }

bool MenuPress::isUnderMouse() const {
  if (!display::IsCursorVisible() && !hVR::isVrMode()) return false;
  if (resting_pointer_) {
    // Moving, scrolling or holding a mouse button wakes the pointer; the first widget to notice
    // clears the shared position for all of them. In VR it is cleared without any of these.
    const bool used = input::MousePosition() != *resting_pointer_ || input::WheelNotches() != 0 ||
                      std::ranges::any_of(std::array{Key::Mouse0, Key::Mouse1, Key::Mouse2}, input::IsHeld);
    if (!used && !hVR::isVrMode()) return false;
    resting_pointer_.reset();
  }
  if (!mainRectTransform || !Object().IsActiveInScene() || !input::Touches().empty()) return false;
  return hVR::isMouseOrHeadIntersect(*rectForIntersection()) && CanBeReachedAt(input::MousePosition());
}

Vec2 MenuPress::pressPos() const {
  if (mouseStart) return input::MousePosition();
  return touchID_Start == TouchPoint::kNoFinger ? Vec2{} : hInput::TouchByFingerId(touchID_Start).position;
}

void MenuPress::SetNowButtonDissabe(bool disabled) {
  if (disabled == std::exchange(_nowButtonDissabe, disabled)) return;
  isUnderMouseChanget();
  if (disabled || !someEvents || !someEvents->whenBecomeActive_ActiveGO) return;
  someEvents->whenBecomeActive_ActiveGO->SetActive(true);
}

void MenuPress::ResetPress() {
  if (!isNowPressed) return;
  // Clearing both the sources and the combined state keeps FrameStep from reporting the same
  // change again.
  isNowPressed = mouseStart = false;
  touchID_Start = TouchPoint::kNoFinger;
  isNowPressedChanget();
}

}  // namespace kestro
