/*
 * Drives a fade as a small state machine: Turn picks the direction, and Advance sets the image's
 * opacity until the fade settles in Faded or Unfaded.
 */
#include "game/startup/BlackFade.h"

#include "engine/canvas/UiImage.h"
#include "game/core/time/nTime.h"

namespace kestro::black_fade {

bool Turn(State& state, bool to_black) {
  if (to_black == (state == State::Faded || state == State::MoveToFade)) return false;
  state = to_black ? State::MoveToFade : State::MoveToUnfade;
  nTime::UpTimeScale();
  return true;
}

void Advance(State& state, float progress, UiImage& image) {
  if (state == State::Faded || state == State::Unfaded) return;
  const bool to_black = state == State::MoveToFade;
  if (progress > 1) {
    // Set before the image is touched, so the frame that completes a fade back also switches the
    // image off.
    state = to_black ? State::Faded : State::Unfaded;
    if (to_black) nTime::UpTimeScale();
  }

  // Steep at first, so that what the fade hides is gone early.
  constexpr float kCurve = 0.3f, kOpaqueFrom = 0.99f;
  // At a tenth of the way to black, alpha is already about 0.5; on the way back it is still about
  // 0.81 at half time.
  const float alpha = std::pow(Clamp01(to_black ? progress : 1 - progress), kCurve);
  image.Object().SetActive(state != State::Unfaded);
  image.color = Color::kBlack.WithAlpha(alpha > kOpaqueFrom ? 1 : alpha);
}

}  // namespace kestro::black_fade
