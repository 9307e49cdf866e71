/*
 * Drives a traffic car by pressing its controller's buttons once a frame. While the driver lives,
 * the steering component works out a target point, gas and brakes, and Drive passes them on; once
 * he is dead, Slump presses what was drawn by lot at his death. When he leaves the car, the hub
 * replaces this behaviour or drops it.
 */
#include "game/ai/AI_Car_Traffic.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/TrafficSpawner.h"
#include "game/ai/steering/CalcMoveToAndSpeed.h"
#include "game/character/PlayerControl.h"
#include "game/core/components/OffsetManager.h"
#include "game/core/math/mRandom.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/CarControl.h"

namespace kestro {

void AI_Car_Traffic::WhenCreated() {
  input = Object().Get<InputControl>();
  input->ai->angry_level = mRandom::Range(0.f, 0.6f);
  calc_move_to = Object().Add<CalcMoveToAndSpeed>();
}

void AI_Car_Traffic::WhenDestroyed() {
  // The steering component sits beside this one on the same object, so it would stay behind if it
  // were not destroyed here.
  if (calc_move_to) calc_move_to->Destroy();
}

void AI_Car_Traffic::CurrentChanged() {
  if (input->isUser()) return;
  const Ref<Control> actor = input->currentOrParent();
  if (actor.As<CarControl>()) return;
  if (actor.As<PlayerControl>() && actor->IsEnabled()) {
    // This dismisses the very component that is running, so nothing that relies on it should
    // follow.
    input->ai->InitAiHumanTraffic();
  } else {
    input->ai->DeInitAll();
  }
}

void AI_Car_Traffic::FrameStep() {
  if (!input->current) return;
  const nTime::Watch watch = nTime::CurProfiler();
  if (!blocks) blocks = TrafficSpawner::RoutesOf(ControlArray::Type::Car);
  calc_move_to->UpdateIt();
  if (input->current->isAlive()) {
    Drive();
  } else {
    Slump();
  }
  if (const auto car = input->currentOrParent().As<CarControl>()) car->add_fake_speed = 0;
  up_time = watch.Ms();
}

void AI_Car_Traffic::Drive() {
  constexpr float kDeadZone = 10 * kDegToRad;
  // The target is in global coordinates, and the offset shifts it into the local ones.
  input->buts->SetMoveToPoint(true, FromXZ(calc_move_to->move_to_global) + OffsetManager::globalToLocalAdd, kDeadZone);
  Press(0, calc_move_to->up, calc_move_to->val_break, calc_move_to->hand_break);
  wasAlive = true;
}

void AI_Car_Traffic::Slump() {
  // True only on the first step after a living one, so the lots are drawn once for each death.
  if (std::exchange(wasAlive, false)) {
    gaz_pol = mRandom::Range01() > 0.8f ? 1 : 0;
    dead_left = mRandom::Range(-1.f, 1.f);
    whenDead_MaxTimePressGaz = mRandom::Range(2000, 6000);
  }
  // With 3000 drawn, the gas is let go once more than 3000 ms have passed since timeLiveZero; the
  // steering stays as it was.
  if (whenDead_MaxTimePressGaz < nTime::GameThisFrame - input->current->timeLiveZero) {
    whenDead_MaxTimePressGaz = gaz_pol = 0;
  }
  input->buts->SetMoveToPoint(false, {}, 0);
  Press(dead_left, gaz_pol, 0, 0);
}

void AI_Car_Traffic::Press(float left, float gas, float brake, float handbrake) {
  InputBut& buttons = *input->buts;
  buttons.SetValExternal(InputBut::But::Car_Left, left);
  buttons.SetValExternal(InputBut::But::Car_Gaz, gas);
  buttons.SetValExternal(InputBut::But::Car_Tormoz, brake);
  buttons.SetValExternal(InputBut::But::Car_HandBreak, handbrake);
}

}  // namespace kestro
