/*
 * Turns mouse motion and right-stick tilt into an offset from the wheel's centre, and draws the
 * marker there. Mouse motion gathers in a smoothed vector that decays with time, while the stick
 * adds its present tilt directly. `CenterCursor()` clears that vector and restarts its clock, so
 * motion from before the call has no effect on later offsets.
 */
#include "game/ui/wheels/Wheel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/scene/Timing.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/hVR.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/input/JoyStick.h"
#include "game/core/input/hCursor.h"
#include "game/core/time/nTime.h"

namespace kestro {

namespace {

Vec2 RightStick(const JoyStick* pad) {
  using enum JoyStick::But;
  return {JoyStick::GetValue(R_Stick_X_p, pad) - JoyStick::GetValue(R_Stick_X_m, pad),
          JoyStick::GetValue(R_Stick_Y_p, pad) - JoyStick::GetValue(R_Stick_Y_m, pad)};
}

}  // namespace

void Wheel::WhenStarted() { hVR::UpToVr(*canvas, false); }

void Wheel::StartClosed() {
  canvas = Object().Get<Canvas>();
  hCursor::CheckState();
  hVR::ApplyNoZTestMat(Object());
  Object().SetActive(false);
}

void Wheel::Paint(UiImage& sector, Color color, bool lit) {
  sector.color = lit ? kLit : color;
  if (const Ref<SceneObject> glow = sector.Object().FindChild("Glow")) glow->SetActive(lit);
}

void Wheel::ReleaseCamera() {
  constexpr float kEaseInMs = 800;
  hCursor::CheckState();
  if (Cam::me) Cam::me->ignore_input_rotate = {nTime::GameThisFrame, kEaseInMs};
}

// The smoothing counts the logic frames' time, not the wall clock's: the frames of one slow picture run back to back,
// and each takes its share of the mouse's motion.
float Wheel::SmoothingClockMs() { return static_cast<float>(timing::UnscaledTime() * 1000); }

void Wheel::CenterCursor() {
  blendedMouseVector = {};
  lastTimeUp = SmoothingClockMs();
}

Vec2 Wheel::GetOffset(Vec2 motion) {
  constexpr float kFrameMs = 16, kDecayPerFrame = 0.15f, kMotionWeight = 0.015f;
  constexpr float kMouseReach = 1100, kStickReach = 150;
  const float now = SmoothingClockMs();
  // The exchange moves the clock on, so a second call at the same time sees zero frames, ignores
  // its `motion` and returns the vector unchanged.
  const float frames = (now - std::exchange(lastTimeUp, now)) / kFrameMs;
  if (frames > kFloatEpsilon) {
    // One 16 ms frame keeps 85% of the old vector. A motion of 10 adds 0.15, which the reach of
    // 1100 turns into 165. Beyond about 107 ms the factor would go negative and throw the marker
    // to the opposite side, hence the clamp at 0.
    blendedMouseVector = blendedMouseVector * Max(1 - kDecayPerFrame * frames, 0) + motion * kMotionWeight;
  }
  return blendedMouseVector * kMouseReach +
         RightStick(inputOpen ? inputOpen->buts->inputFromJoy : nullptr) * kStickReach;
}

void Wheel::PlaceCursor(Vec2 offset) {
  constexpr float kFadesInFrom = 20, kSolidFrom = 100;
  canvas->override_sorting = false;
  // An offset of length 60 gives an alpha of 0.5.
  const float length = offset.Length();
  tempCursor->SetAnchoredPosition(length > 1 ? offset : Vec2{0, length});
  // At rest it would sit on the caption.
  tempCursor->Object().Get<UiImage>()->color.a = InverseLerp(kFadesInFrom, kSolidFrom, length);
}

}  // namespace kestro
