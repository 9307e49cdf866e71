/*
 * Scrolls a list through one number, `scrollAlpha_100`, which the wheel, the focus, a drag, the
 * glide and the bar change and ScrollContent turns into a position. FrameStep measures first,
 * because the rest divides by or compares the lengths found. The glide and the pull back from the
 * ends run in fixed steps, apart from the frame rate.
 */
#include "game/ui/widgets/MenuSroll_Area.h"

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/scene/Timing.h"
#include "game/core/help/nHelpRects.h"
#include "game/core/time/nTime.h"
#include "game/startup/settings/SettingsResolution.h"
#include "game/ui/widgets/MenuButton.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuSroll_Bar.h"

namespace kestro {
namespace {

constexpr float kEnd = 100;

}  // namespace

float MenuSroll_Area::distInPixelsForStartScroll() {
  // The mean side in pixels, per inch, over ten: 1920 by 1080 at 15 inches gives 10 pixels.
  return (display::Size().x + display::Size().y) / 2 / SettingsResolution::Inches() / 10;
}

void MenuSroll_Area::WhenCreated() {
  our_rect = Object().Get<UiRect>();
  barRect = bar->Object().Get<UiRect>();
  sizeBar = barRect->SizeDelta();
}

void MenuSroll_Area::WhenEnabled() {
  // Restarting the clock here keeps the time spent disabled from being made up in fixed steps.
  lastTimeUp = nTime::Ms();
  MenuPress::WhenEnabled();
}

void MenuSroll_Area::FrameStep() {
  MenuPress::FrameStep();
  Measure();
  FollowWheel();
  FollowFocus();
  ScrollContent();
  bar->Object().SetActive(isNeedScrollBar());
  UpPress();

  constexpr float kStepMs = timing::kPhysicsStep * 1000;
  const float now = nTime::Ms();
  // The remainder carries over: with a step of 20 ms, a frame of 50 ms runs two and leaves 10 in
  // `timer`.
  for (timer += now - std::exchange(lastTimeUp, now); timer >= kStepMs; timer -= kStepMs) ManualFixedUpdate();
}

void MenuSroll_Area::Measure() {
  area_size = LengthOf(our_rect->Size());
  if (resizeBar) barRect->SetSizeDelta(WithLength(sizeBar, area_size));
  cur_max_size = 0;
  for (const SceneObject* child : scroll_root->Object().Children()) {
    const UiRect* rect = child->IsActive() ? child->Get<UiRect>() : nullptr;
    if (!rect) continue;
    // Offsets down the list are negative, hence the absolute values: a row at -120 with a height
    // of 40 ends at 160.
    const float end = std::abs(LengthOf(rect->AnchoredPosition())) + std::abs(LengthOf(rect->Size()));
    cur_max_size = Max(cur_max_size, end);
  }
  scroll_root->SetSizeDelta(WithLength(our_rect->Size(), cur_max_size));
}

void MenuSroll_Area::ScrollContent() {
  // With content of 500 in an area of 300, 200 are hidden, and a position of 50 moves the content
  // up by 100. Content that fits stays at the start.
  const float hidden = Max(cur_max_size - area_size, 0);
  scroll_root->SetAnchoredPosition(Direction() * (-scrollAlpha_100 / kEnd * hidden));
}

void MenuSroll_Area::ScrollBy(float distance) {
  // Content that fits would make the division below one by zero or by a negative length.
  if (distance == 0 || !isNeedScrollBar()) return;
  scrollAlpha_100 = Clamp(scrollAlpha_100 + distance / (cur_max_size - area_size) * kEnd, 0, kEnd);
  velocity = 0;
}

void MenuSroll_Area::FollowWheel() {
  constexpr float kNotch = 60;
  if (lastUnderMouse) ScrollBy(-input::WheelNotches() * kNotch);
}

void MenuSroll_Area::FollowFocus() {
  const auto manager = Object().GetAbove<MenuFocusManager>();
  // The exchange notes the new focus, so a row is brought into view once and the wheel can then
  // move it away.
  if (!manager || manager->curActive == std::exchange(followed_, manager->curActive)) return;
  // A row that the pointer has chosen stays under the pointer.
  if (!followed_ || followed_->lastUnderMouse || followed_->Object().Parent() != &scroll_root->Object()) return;
  const UiRect& row = *followed_->Object().Get<UiRect>();
  const float length = LengthOf(row.Size());
  const float start = Dot(row.AnchoredPosition() + scroll_root->AnchoredPosition(), Direction());
  const float margin = length * 1.25f;  // The next row shows too.
  // A row 40 long has a margin of 50. Starting at 280 in an area of 300, it ends 70 too far and
  // scrolls by 70.
  ScrollBy(Min(start - margin, 0) + Max(start + length + margin - area_size, 0));
}

void MenuSroll_Area::isNowPressedChanget() {
  if (!isNowPressed) return;
  cur_offset = last_offset = 0;
  const Ref<UiRect> bar_area = bar->rectForIntersection();
  // A press on the bar is given up here, so that the list is not dragged along with the handle.
  if (isNeedScrollBar() && bar_area && nHelp::isMouseIntersect(*bar_area, posWhenPress)) return ResetPress();
  nowScrolling = nullptr;
}

void MenuSroll_Area::UpPress() {
  if (!isNowPressed || !isNeedScrollBar()) return;
  if (nowScrolling != this) {
    // Only a pull along the list scrolls it: a sideways one drags what it holds, a slider's knob.
    if (std::abs(LengthOf(pressPos() - posWhenPress)) <= distInPixelsForStartScroll()) return;
    nowScrolling = this;
    // Measuring from the point of takeover keeps the list from jumping by the threshold.
    posWhenStartScroll = pressPos();
    percent100_whenStartScroll = scrollAlpha_100;
  }
  const auto depth = [&](Vec2 point) { return LengthOf(nHelp::MouseToLocal_0UP(*our_rect, point)) * area_size; };
  // With 200 hidden, a pull of 50 towards the start of the list adds 25. The sum is not clamped,
  // so a drag can go beyond the ends.
  cur_offset = (depth(posWhenStartScroll) - depth(pressPos())) / (cur_max_size - area_size) * kEnd;
  scrollAlpha_100 = percent100_whenStartScroll + cur_offset;
}

void MenuSroll_Area::ManualFixedUpdate() {
  constexpr int kStepsPerSample = 5;
  constexpr float kSlowest = 0.1f;
  if (isNowPressed && ++skip_count == kStepsPerSample) {
    skip_count = 0;
    // A drag that went from 10 to 14 percent between samples gives a velocity of 2 with the
    // default factor.
    velocity = (cur_offset - std::exchange(last_offset, cur_offset)) * mul_val;
  }
  UpAlpha();
  if (isNowPressed) return;
  const float speed = std::abs(velocity);
  // With the defaults, 2 falls to 1.4 in a step; copysign keeps the direction.
  velocity = speed < kSlowest ? 0 : std::copysign(Max(speed * mul_vel - minus_val, 0), velocity);
  scrollAlpha_100 += velocity;
}

void MenuSroll_Area::UpAlpha() {
  if (bar->isNowPressed) return;
  // An overshoot of 20 shrinks to 17 in a step, and one of 1.1 to 0.
  const auto slackened = [](float overshoot) { return Max(overshoot * 0.9f - 1, 0); };
  if (scrollAlpha_100 < 0) scrollAlpha_100 = -slackened(-scrollAlpha_100);
  if (scrollAlpha_100 > kEnd) scrollAlpha_100 = kEnd + slackened(scrollAlpha_100 - kEnd);
}

}  // namespace kestro
