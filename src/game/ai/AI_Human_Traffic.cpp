/*
 * Walks a pedestrian along his routes and turns him when he seems stuck. The physics step points
 * his view at the target from the steering component, and the frame step presses the movement
 * buttons, or now and then tests for being stuck instead. A fight, once begun, takes over the view
 * and is updated last, after the walking buttons are set.
 */
#include "game/ai/AI_Human_Traffic.h"

#include <utility>

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/TrafficSpawner.h"
#include "game/ai/steering/AI_Human_CalcMoveTo.h"
#include "game/character/PlayerControl.h"
#include "game/core/math/mRandom.h"
#include "game/core/time/nTime.h"

namespace kestro {

void AI_Human_Traffic::WhenCreated() {
  input = Object().Get<InputControl>();
  input->ai->angry_level = mRandom::Range(0.f, 0.2f);
  calc_move_to = Object().Add<AI_Human_CalcMoveTo>();
}

void AI_Human_Traffic::WhenEnabled() {
  // About one in twenty is a jogger. The pace is drawn again at each enabling, which replaces one
  // given to SetMoveSpeed.
  const bool jogger = mRandom::Range(0, 100) > 95;
  moveSpeed = jogger ? mRandom::Range(7.f, 20.f) : mRandom::Range(3.f, 6.f);
}

void AI_Human_Traffic::WhenDestroyed() {
  if (calc_move_to) calc_move_to->Destroy();
}

// Zero becomes 2 and 30 becomes 20, so this cannot bring him to a halt.
void AI_Human_Traffic::SetMoveSpeed(float speed) { moveSpeed = Clamp(speed, 2, 20); }

void AI_Human_Traffic::SetJustStay(bool set) {
  // Only a real change reaches the steering component; setting the same state twice does nothing.
  if (std::exchange(justStay, set) != set) calc_move_to->SetEnabled(!set);
}

void AI_Human_Traffic::InitFire2Plyaer() {
  // A fight in progress is kept along with its own target, if StartFight gave it one.
  if (!fire_to) fire_to.emplace(*input);
  SetJustStay(true);
}

void AI_Human_Traffic::StartFight(InputControl& target) {
  if (!fire_to) fire_to.emplace(*input);
  fire_to->_customeTarget = target;
}

void AI_Human_Traffic::ResetAll() {
  calc_move_to->ResetAll();
  SetJustStay(false);
}

void AI_Human_Traffic::CurrentChanged() {
  if (!input->isUser() && !input->current) input->ai->DeInitAll();
}

void AI_Human_Traffic::PhysicsStep() {
  if (justStay || IsPanic || fire_to) return;
  if (const auto character = input->currentPlayer()) {
    character->SetCamDirByWorldPoint(FromXZ(calc_move_to->move_to_global));
  }
}

void AI_Human_Traffic::FrameStep() {
  if (!blocks) blocks = TrafficSpawner::RoutesOf(ControlArray::Type::Human);
  _timerChecNeedRotate += nTime::deltaTimeAlpha;
  // The limit is drawn anew on each step, so the test tends to come soon after 50 frames (about
  // 0.8 s) and seldom near 150.
  if (_timerChecNeedRotate >= Random::Shared().RangeInt(50, 150)) {
    _timerChecNeedRotate = 0;
    TurnIfStuck();
  } else {
    Walk();
  }
  if (fire_to) fire_to->Update();
}

void AI_Human_Traffic::Walk() {
  using But = InputBut::But;
  input->buts->SetMoveSpeed(moveSpeed);
  for (const But button : {But::Human_Left, But::Car_HandBreak, But::Human_Down}) {
    input->buts->SetValExternal(button, 0);
  }
}

void AI_Human_Traffic::TurnIfStuck() {
  const Ref<PlayerControl> character = input->currentPlayer();
  if (fire_to || !character || !IsNeedRotate(*character)) return;
  // A turn of 275 degrees is 85 the other way, so the new heading is at least 45 degrees off the
  // old one.
  character->cur_cam_dir = Quat::FromEuler(0, Random::Shared().RangeInt(45, 275), 0) * character->cur_cam_dir;
}

bool AI_Human_Traffic::IsNeedRotate(const PlayerControl& character) {
  // The position is recorded whatever the answer. Zero stands for no earlier position, so the
  // first test only takes a sample.
  const Vec3 before = std::exchange(_lastPosition, character.body_pos);
  if (before == Vec3::kZero) return false;
  // Metres a second against km/h: nearly everybody counts as stuck, which is what makes idlers mill about.
  return before == character.body_pos || character.body->Velocity().XZ().Length() < moveSpeed;
}

}  // namespace kestro
