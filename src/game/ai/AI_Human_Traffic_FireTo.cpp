/*
 * Runs one side of a fist fight, one update at a time: choose the opponent, turn towards him,
 * adjust the distance to keep, then press forward and fire and perhaps strike. It does nothing
 * unless both sides have an actor and the selected weapon is a PlayerWeaponeHand. While he reels
 * from a hit, he neither walks nor strikes.
 */
#include "game/ai/AI_Human_Traffic_FireTo.h"

#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/core/math/mRandom.h"
#include "game/core/math/nNode.h"
#include "game/core/math/nVec2.h"
#include "game/core/time/nTime.h"
#include "game/weapons/melee/Fight_AnimInfo.h"
#include "game/weapons/melee/PlayerWeaponeHand.h"

namespace kestro {

namespace {

constexpr float kLeeway = 0.5f;  ///< Around the distance that he keeps (m).

/// The forward button, pressed far beyond what a key gives.
float Approach(float distance, float wanted) {
  constexpr float kSprintFrom = 5;
  // With 2 m wanted, he gets 5 at 6 m, 2 at 3 m, 0 at 2.3 m and -1, a step back, at 1.4 m.
  if (distance - wanted > kLeeway) return distance < kSprintFrom ? 2 : 5;
  return distance - wanted < -kLeeway ? -1 : 0;
}

}  // namespace

AI_Human_Traffic_FireTo::AI_Human_Traffic_FireTo(InputControl& controller) : input(controller) {}

void AI_Human_Traffic_FireTo::Update() {
  constexpr float kTurnShare = 0.3f;
  const Ref<PlayerControl> me = input->currentPlayer();
  const Ref<InputControl> opponent = _customeTarget ? _customeTarget : InputControl::GetFirstUser();
  if (!me || !opponent || !opponent->current) return;
  const Ref<PlayerWeaponeHand> fists = me->selectWeapone.As<PlayerWeaponeHand>();
  if (!fists) return;
  fists->target = opponent->current;

  const Vec3 to_opponent = (opponent->current->body_pos - me->body_pos).WithY(0);
  const Quat facing = nNode::FromAngleAxis(nVec2::GetAngeInRadiansXZ(to_opponent.Normalized()), Vec3::kUp);
  const bool reeling = me->_TimeHited > kFloatEpsilon;
  // Each update covers 30% of the angle that is left, so 90 degrees shrink to 63 and then 44.
  // While he reels, his view follows his body instead.
  me->SetCamDir(reeling ? me->body_rot : Slerp(me->cur_cam_dir, facing, kTurnShare));
  isNeedRotPlayer = true;

  VaryDistance();
  const float distance = to_opponent.Length();
  const bool in_reach = distance < targetDist + kLeeway;
  // Where he would stand, none of his attacks may reach: rather than wait there for ever, he steps in.
  float forward = reeling ? 0 : Approach(distance, targetDist);
  if (!reeling && forward == 0 && in_reach && !Fight_AnimInfo::AnyReaches(distance, fists->LastTimeUse)) forward = 1;
  input->buts->SetValExternal(InputBut::But::Human_Up, forward);
  input->buts->SetValExternal(InputBut::But::Human_Fire, in_reach ? 1 : 0);
  if (in_reach) Strike(*fists, reeling);
}

void AI_Human_Traffic_FireTo::VaryDistance() {
  constexpr float kEarliestAttackMs = 2500, kCirclingMs = 3000;
  // Zero means no attack yet. Until one counts, the distance is redrawn at most every 3 s;
  // afterwards it is redrawn on each update, and closer in.
  const bool has_attacked = _lastTimeMakeAttack > kEarliestAttackMs;
  if (!has_attacked && nTime::GameThisFrame - _timeChangeTargetDist <= kCirclingMs) return;
  targetDist = has_attacked ? mRandom::Range(1.f, 1.5f) : mRandom::Range(1.2f, 2.f);
  _timeChangeTargetDist = nTime::GameThisFrame;
}

void AI_Human_Traffic_FireTo::Strike(PlayerWeaponeHand& fists, bool reeling) {
  if (nTime::GameThisFrame - lastTimeFire <= lastRandomWaitNextFire) return;
  // The wait starts again before the test for reeling, so a hit at the wrong moment costs him the
  // whole attempt.
  lastTimeFire = nTime::GameThisFrame;
  lastRandomWaitNextFire = mRandom::Range(600, 1800);
  if (reeling) return;
  // The hold is lifted for this one call and put back straight after it.
  fists.AiHodl_CantFire = false;
  fists.Fire();
  fists.AiHodl_CantFire = true;
  // Fire may not start an attack, so only one that left an animation is recorded.
  if (fists.CurFightAnimInfo) _lastTimeMakeAttack = nTime::GameThisFrame;
}

}  // namespace kestro
