#include "game/ai/steering/CalcMoveToAndSpeed.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/ControlTriggers.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/core/math/mRandom.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/physics/CarPh.h"

namespace kestro {

void CalcMoveToAndSpeed::WhenCreated() { input = Object().Get<InputControl>(); }

void CalcMoveToAndSpeed::UpdateIt() {
  const Ref<Control> actor = input->currentOrParent();
  if (!actor) return;
  UpdateMoveTo(*actor);
  UpSpeed(*actor);
}

void CalcMoveToAndSpeed::UpdateMoveTo(const Control& control) {
  constexpr float kLookAheadAtRest = 4;  // Metres, and one second's drive more.
  if (++last_up_inex < kFramesPerTarget) return;
  last_up_inex = 0;
  move_to_global =
      wayBlocks.Caclulate(input->ai->GetBlocks(), control.body_pos.XZ(), control.body_dir.XZ().Normalized(),
                          std::abs(control.body_linear.z) + kLookAheadAtRest);
}

void CalcMoveToAndSpeed::UpSpeed(const Control& control) {
  constexpr int kFramesPerDecision = 5;
  constexpr float kCruisingGas = 0.3f, kLeastGas = 0.01f, kHardBraking = 0.6f;
  if (++count_waite_logik < kFramesPerDecision) return;
  count_waite_logik = 0;

  cur_speed = control.body_linear.z;
  val_break = hand_break = 0;
  up = kCruisingGas;
  const Ref<Control> obstacle = UpForwardControls(control);
  if (std::abs(cur_speed) < kCrawl && isSomebodyComingIn(control)) up = 0;
  if (up < kLeastGas) {
    hand_break = 1;
    up = 0;
    if (val_break < kHardBraking) val_break = 0;
  }
  up = Clamp01(up);
  val_break = Clamp01(val_break);
  WaitAfterStop(obstacle);
  // Town speed: the gas eases off over the last few km/h below it and is gone above, with no brake.
  constexpr float kTownSpeed = 34 / 3.6f, kEasing = 4 / 3.6f;
  up *= Clamp01((kTownSpeed - cur_speed) / kEasing);
}

bool CalcMoveToAndSpeed::isSomebodyComingIn(const Control& control) {
  // A car that stood for the player keeps standing while he makes for its door: he has pressed E beside it, and it
  // would otherwise move off under his hand once it had waited its usual moment.
  return std::ranges::any_of(Control::controls, [&](const Ref<Control>& actor) {
    const Ref<PlayerControl> walker = actor.As<PlayerControl>();
    return walker && walker->enterTo && walker->enterTo->enter_to_control.Get() == &control;
  });
}

Ref<Control> CalcMoveToAndSpeed::UpForwardControls(const Control& control) {
  constexpr float kBrakingGap = 6, kHeadwaySeconds = 0.8f, kHeadwayAtRest = 5;
  float distance = 0;
  const Ref<Control> ahead = control.triggers ? control.triggers->GetForwardNear(distance) : nullptr;
  const float gap = ahead ? Max(distance - StandingGap(control, *ahead), 0) : 0;
  if (!ahead || gap >= kHeadwaySeconds * std::abs(cur_speed) + kHeadwayAtRest) return ahead;

  const float room = gap / kBrakingGap;
  up *= room;
  if (cur_speed > kCrawl) {
    val_break = room < 1 ? std::pow(1 - room, 0.75f) : 0;
    StopInTime(control, *ahead, gap);
  } else {
    hand_break = 1 - std::abs(cur_speed);
  }
  return ahead;
}

namespace {

/// How far the car's hull reaches forwards and backwards from its centre (m); none for anyone on foot.
std::pair<float, float> HullReach(const Control& actor) {
  const Ref<CarControl> car = actor.ToCar();
  const Ref<MeshCollider> hull = car && car->ph_car ? car->ph_car->Object().Get<MeshCollider>() : nullptr;
  if (!hull) return {0, 0};
  const Bounds bounds = hull->LocalBounds();
  return {bounds.max.z, -bounds.min.z};
}

}  // namespace

float CalcMoveToAndSpeed::StandingGap(const Control& control, const Control& ahead) {
  // Between the centres of two saloons this leaves a little room between the bumpers; a lorry or a van needs the
  // same room from its own nose or tail, or the queue behind it stands pressed against it.
  constexpr float kBetweenCentres = 5, kBetweenBumpers = 0.4f;
  const float reach = HullReach(control).first + HullReach(ahead).second;
  return Max(kBetweenCentres, reach + kBetweenBumpers);
}

void CalcMoveToAndSpeed::StopInTime(const Control& control, const Control& ahead, float gap) {
  // A light brake near the gap's end cannot stop a car that comes at cruising speed: behind a standing queue each
  // arrival would knock into the last. So it brakes at least as hard as it must to stand at the gap's end.
  constexpr float kFullBraking = 7;  // m/s², a little less than any car's pedal gives.
  constexpr float kMargin = 0.5f;    // m, for the decisions' own pace and the pedals' lag.
  const float closing = cur_speed - Max(Dot(ahead.body_linearW, control.body_dir), 0);
  if (closing <= 0) return;
  const float needed = Square(closing) / (2 * Max(gap - kMargin, 0.1f)) / kFullBraking;
  if (needed <= val_break) return;
  val_break = Clamp01(needed);
  up *= 1 - val_break;
}

void CalcMoveToAndSpeed::WaitAfterStop(const Ref<Control>& obstacle) {
  if (up == 0) {
    timeFullStopBecauseControl = nTime::GameThisFrame;
    waitTimeBeforeCanMove = obstacle.As<PlayerControl>() ? mRandom::Range(1500, 3500) : mRandom::Range(500, 1500);
  } else if (timeFullStopBecauseControl > 0 &&
             nTime::GameThisFrame - timeFullStopBecauseControl < waitTimeBeforeCanMove) {
    hand_break = 1;
    up = 0;
  } else {
    timeFullStopBecauseControl = 0;
  }
}

}  // namespace kestro
