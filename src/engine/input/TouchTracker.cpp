/*
 * Reports change the stored fingers between frames, and BeginFrame turns them into the list that
 * Current returns. A finger that is already ending no longer matches its id, so a reused id begins
 * a new touch. The last reported position is kept apart from the shown one, and their difference
 * becomes the frame's delta.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Device.h"
#include "engine/scene/Timing.h"

namespace kestro {

using Phase = TouchPoint::Phase;

void TouchTracker::Set(int64_t id, Vec2 position, float pressure) {
  Finger* known = FindOnScreen(id);
  Finger& finger = known ? *known : Begin(id, position);
  finger.position = position;
  finger.shown.pressure = pressure;
}

void TouchTracker::End(int64_t id) {
  Finger* finger = FindOnScreen(id);
  if (!finger) return;
  finger->ending = Phase::kEnded;
  last_tap_ = {finger->position, timing::UnscaledTime(), finger->shown.tap_count};
}

void TouchTracker::CancelAll() {
  // A finger that has already ended keeps kEnded.
  for (Finger& finger : fingers_) finger.ending = finger.ending.value_or(Phase::kCancelled);
}

void TouchTracker::BeginFrame() {
  // Erasing comes before advancing, so an ending phase stays in the list for one whole frame
  // before its finger goes.
  std::erase_if(fingers_, [](const Finger& finger) { return finger.shown.phase == finger.ending; });
  current_.clear();
  for (Finger& finger : fingers_) {
    Advance(finger);
    current_.push_back(finger.shown);
  }
}

TouchTracker::Finger* TouchTracker::FindOnScreen(int64_t id) {
  const auto found = std::ranges::find_if(fingers_, [&](const Finger& f) { return f.id == id && !f.ending; });
  return found == fingers_.end() ? nullptr : &*found;
}

TouchTracker::Finger& TouchTracker::Begin(int64_t id, Vec2 position) {
  constexpr double kTapSeconds = 0.3;
  constexpr float kTapInches = 0.4f;
  // Inches times dpi gives pixels: at 160 dpi a second tap may land up to 64 away.
  const bool taps_again = timing::UnscaledTime() - last_tap_.time < kTapSeconds &&
                          DistanceBetween(position, last_tap_.position) < kTapInches * device::Get().dpi;
  TouchPoint touch = {.position = position, .tap_count = taps_again ? last_tap_.count + 1 : 1};
  const auto has_the_number = [&](const Finger& other) {
    // A finger whose end has been shown is about to be erased, so its number is free again.
    return other.shown.finger == touch.finger && other.shown.phase != other.ending;
  };
  while (std::ranges::any_of(fingers_, has_the_number)) ++touch.finger;
  return fingers_.emplace_back(Finger{.id = id, .shown = touch});
}

void TouchTracker::Advance(Finger& finger) {
  // The first frame shows the touch as it began, even if it has since moved or ended; that follows
  // in the next frame.
  if (std::exchange(finger.is_new, false)) return;
  TouchPoint& touch = finger.shown;
  touch.delta = finger.position - touch.position;
  touch.position = finger.position;
  touch.phase = finger.ending.value_or(touch.delta == Vec2::kZero ? Phase::kStationary : Phase::kMoved);
}

}  // namespace kestro
