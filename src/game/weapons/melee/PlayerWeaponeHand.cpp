/*
 * Runs a bare-handed fight: keeps an opponent, turns the body and the view to him, starts attacks
 * and lands their blows. PhysicsStep refreshes the target and the distance, which Fire needs to
 * choose an attack. StartAttack then records the attack, sets up to two bones to be tracked and
 * tells the animator. From there FrameStep tests the bones against nearby characters while the
 * attack state plays, until each bone has landed or the strike is given up. The animator's
 * Arm_Shot value links the two halves, and wasShot says that a blow may still land.
 */
#include "game/weapons/melee/PlayerWeaponeHand.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "game/actors/ControlTriggers.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerGlobalData.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/hooks/PlyaerAnimEventsReciver.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/math/mRandom.h"
#include "game/core/pools/CachParticles.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/startup/settings/Settings.h"
#include "game/weapons/held/PlayerWeaponeBase.h"
#include "game/weapons/melee/Fight_AnimInfo.h"

namespace kestro {

namespace {

/// The values of "Arm_Shot".
enum ArmShot { kSpent = -1, kIdle = 0, kPunch = 1, kKick = 2 };

/// Where an actor is about to be: at most a metre on.
Vec3 Anticipate(const Control& actor, float lead) {
  // With a lead of 13, a horizontal velocity of 0.05 moves the point 0.65 on; one of 0.1 would
  // give 1.3 and is cut to 1.
  return actor.body_pos + ClampLength(actor.body_linearW.WithY(0) * lead, 1);
}

float DifficultyFactor() {
  constexpr float kByHardLevel[] = {0.64f, 0.8f, 0.96f};
  return kByHardLevel[static_cast<int>(Settings::hardLevel)];
}

}  // namespace

void PlayerWeaponeHand::TrackVelocity::SetTrackBone(const PlayerControl& character, HumanBone bone) {
  Reset();
  if (bone == HumanBone::kHips) return;
  Tr = character.animator->Bone(bone);
  if (!Tr) return LogError("Bone not found: {}", kHumanBones[bone].name);
  BoneType = bone;
  oldPos = Tr->Position();
}

void PlayerWeaponeHand::TrackVelocity::UpVelocity_FixedUp() {
  // The shift since the last call, not divided by time. Afterwards oldPos holds the present
  // position, and the hit tests read it as such.
  if (needTrack()) velocity = Tr->Position() - std::exchange(oldPos, Tr->Position());
}

float PlayerWeaponeHand::TrackVelocity::CaclDaamageBone(const PlayerControl& victim) const {
  constexpr float kMargin = 0.1f;
  // Outside the band from 0.1 above body_pos to 0.1 above the head the answer is infinity, which
  // fails the radius test in TryStrike.
  const bool level = oldPos.y >= victim.body_pos.y + kMargin && oldPos.y <= victim.anims->head->Position().y + kMargin;
  return level ? DistanceBetween(oldPos.XZ(), victim.body_pos.XZ()) : kInfinity;
}

void PlayerWeaponeHand::WhenCreated() {
  Weapone::WhenCreated();
  player = control.As<PlayerControl>();
  SetItemCount(1);
}

void PlayerWeaponeHand::YouSelect(bool selected) {
  Weapone::YouSelect(selected);
  selected ? PlayerWeaponeBase::ResetAnyWeapone(*player->animator) : SetNowFight(false);
}

float PlayerWeaponeHand::MsSinceAttack() const { return nTime::GameThisFrame - last_time_shot; }

// ---- Facing the opponent

void PlayerWeaponeHand::PhysicsStep() {
  constexpr float kLookAroundMs = 300, kOwnLead = 5, kTargetLead = 13, kLongestStrikeMs = 2000;
  constexpr float kTouching = 0.5f, kWithinReach = 2, kLost = 4, kNobody = 100;
  if (!firePressed()) {
    target = nullptr;
    return;
  }
  if (player->isInputFromUser() && nTime::GameThisFrame - lastTimeUpTarget > kLookAroundMs) {
    lastTimeUpTarget = nTime::GameThisFrame;
    if (const Ref<Control> offered = player->triggers->GetTargetForFight()) target = offered;
  }
  if (target) tmpTargetPos = Anticipate(*target, kTargetLead);
  // Without a target the distance is 100, which leaves both flags below false. At 3 m the opponent
  // is kept, but CanAttack() refuses because nearOfTarget is false.
  _distToTarget = target ? DistanceBetween(Anticipate(*player, kOwnLead).XZ(), tmpTargetPos.XZ()) : kNobody;
  blockMoveUp = _distToTarget < kTouching;
  nearOfTarget = _distToTarget < kWithinReach;
  if (_distToTarget > kLost) target = nullptr;
  if (MsSinceAttack() > kLongestStrikeMs) wasShot = false;
}

bool PlayerWeaponeHand::OverrideRotatePlayerIfNeed(Quat& rotation) const {
  if (!target || !player->isInputFromUser()) return false;
  rotation = Quat::Looking((target->body_pos - player->body_pos).WithY(0));
  return true;
}

bool PlayerWeaponeHand::RotateCamOnTarget(Vec3& targetPos) const {
  constexpr float kWellInView = 20;  // Degrees either side of the middle of the picture.
  // Facing him, the player stands between the eye and the opponent, who is hidden behind his back but for a hand: the
  // view turns until he is seen beside the player.
  constexpr float kBesideHim = 16;  // Between the two, seen from the eye (degrees).
  if (!target || !player->isInputFromUser() || !Cam::me) return false;
  const nNode::mTr& eye = Cam::me->last_set_tr.tr;
  const Vec3 view = (eye.rot * Vec3::kForward).WithY(0), to_him = (target->body_pos - eye.pos).WithY(0);
  const Vec3 to_the_player = (player->body_pos - eye.pos).WithY(0);
  // Both must hold to leave the view alone: an opponent 10 degrees off the middle but only 5 from
  // the player still turns it.
  if (AngleBetween(view, to_him) < kWellInView && AngleBetween(to_the_player, to_him) >= kBesideHim) return false;
  targetPos = target->body_pos;
  return true;
}

void PlayerWeaponeHand::CheckPlayerMoveValues(Vec2& move) {
  constexpr float kDeadZone = 0.1f;
  // Cleared before the early return, so without a target movement never holds back an attack.
  nowMovedIgnoreShot = false;
  if (!target) return;
  if (player->isInputFromUser()) {
    // The body faces the opponent, but the stick still means directions on the screen.
    const float turn =
        SignedAngle((player->cur_cam_dir * Vec3::kForward).WithY(0), player->body_dir.WithY(0), Vec3::kUp);
    move = (Quat::AboutAxis(Vec3::kUp, turn) * FromXZ(move)).XZ();
    if (blockMoveUp) move.y = Min(move.y, 0);
  }
  // With a target, a pure sidestep (0.5, 0) sets the flag and CanAttack() refuses; straight ahead
  // (0, 1) does not.
  nowMovedIgnoreShot = move.y < kDeadZone && move.Length() > kDeadZone;
}

void PlayerWeaponeHand::SetNowFight(bool fighting) {
  // Acts on a change only, so AiHodl_CantFire is cleared when the guard goes up or down, not in
  // each frame.
  if (fighting == std::exchange(_isSetNowFight, fighting)) return;
  player->animator->SetBool("now_fight", fighting);
  AiHodl_CantFire = false;
  // Raising the guard keeps the opponent that the press has just found: a user's fighter looks again only every so
  // often, and without one he would throw whatever blow came up, whether or not it could reach.
  if (!fighting) target = nullptr;
}

// ---- Attacking

void PlayerWeaponeHand::FirePressedChanget() {
  if (firePressed()) {
    SetEnabled(true);  // Even if no attack starts now, the held button has to go on trying.
    // Fire() picks by target and distance, which are out of date until this has run.
    PhysicsStep();
    return Fire();
  }
  if (player->AnimatorActive()) player->animator->SetInt(Arm_Shot_id, kIdle);
  // wasShot stays set, so a blow already on its way can still land after the button is let go.
  wasEnableShot = false;
  target = nullptr;
}

void PlayerWeaponeHand::Fire() {
  if (!player->AnimatorActive()) return;
  // The attack is over when the animator's value is back at idle; kSpent does not count. The next
  // one then waits for a random pause, drawn once per attack.
  if (wasEnableShot && player->animator->GetInt(Arm_Shot_id) == kIdle) {
    wasEnableShot = false;
    timeSetShotIdZero = nTime::GameThisFrame;
    resetAfterShot = static_cast<float>(mRandom::Range(100, 300));
  }
  if (!CanAttack()) return;
  Fight_AnimInfo* attack = playerByIdx >= 1 ? Fight_AnimInfo::GetByIdx(playerByIdx)
                           : target         ? Fight_AnimInfo::FindByTypeAndDist(_distToTarget, LastTimeUse)
                                            : Fight_AnimInfo::GetRandomAnim(LastTimeUse);
  if (attack) StartAttack(*attack);
}

bool PlayerWeaponeHand::CanAttack() const {
  if (nTime::GameThisFrame - timeSetShotIdZero < resetAfterShot || NowKikOrPunchAnim()) return false;
  if (player->InCar->carState() != PlayerInCar::CarState::None || player->parent_control) return false;
  if (!player->isAlive() || player->ragdoll->isRagdolled()) return false;
  // Without a target neither test applies, and the fighter may strike at the air.
  if (target && (!nearOfTarget || nowMovedIgnoreShot)) return false;
  // ShowHit() stamps _TimeHited, so a fighter who was hit cannot attack until it is back at zero.
  return !AiHodl_CantFire && player->_TimeHited <= 0;
}

void PlayerWeaponeHand::StartAttack(Fight_AnimInfo& attack) {
  constexpr Vec3 kChestHeight{0, 1.5f, 0};
  CurFightAnimInfo = &attack;
  LastTimeUse[attack.animType] = last_time_shot = nTime::GameThisFrame;
  player->animator->SetInt(Arm_Shot_id, attack.IsKick() ? kKick : kPunch);
  player->animator->SetFloat("kik_or_punch_type", static_cast<float>(attack.animType));
  wasShot = wasEnableShot = true;
  _TrakVelocities[0].SetTrackBone(*player, attack.bone);
  // Set for single blows too: the hips clear what the last attack left here.
  _TrakVelocities[1].SetTrackBone(*player, attack.secondBone);
  if (setBitPos) setBitPos->SetPosition(tmpTargetPos + kChestHeight);
  SetEnabled(true);
}

bool PlayerWeaponeHand::NowKikOrPunchAnim() const {
  static constexpr AnimatorKey kKicks = "kik_tree", kPunches = "punches_tree";
  const auto is_attack = [](const StateInfo& state) { return state.name == kKicks || state.name == kPunches; };
  return is_attack(player->animator->CurrentState()) || is_attack(player->animator->NextState());
}

bool PlayerWeaponeHand::isNeedCamOffset() const {
  // Zero means no attack yet; without that test the first moments of the game clock would look
  // like the time after one.
  return firePressed() || (last_time_shot > 0 && MsSinceAttack() < kIdleMs);
}

void PlayerWeaponeHand::FrameStep() {
  constexpr float kGuardUpMs = 700;
  Weapone::FrameStep();
  if (!player->AnimatorActive()) return SetEnabled(false);
  SetNowFight(firePressed() || MsSinceAttack() < kGuardUpMs);
  KikOrPunch_Check();
  if (!firePressed() && MsSinceAttack() > kIdleMs) SetEnabled(false);
}

// ---- Striking

void PlayerWeaponeHand::KikOrPunch_Check() {
  constexpr float kLongestWindUpMs = 800, kReach = 1.8f;
  if (!CurFightAnimInfo || !wasShot) return;
  if (!NowKikOrPunchAnim()) {
    // Gives up if the attack state has not begun 800 ms after the start, or once it has ended
    // after that time.
    if (MsSinceAttack() > kLongestWindUpMs) EndStrike();
    return;
  }
  for (TrackVelocity& bone : _TrakVelocities) bone.UpVelocity_FixedUp();
  const std::vector<Ref<Control>>& nearby = player->triggers->inside;
  for (size_t i = 0; i < nearby.size(); ++i) {  // A victim who falls may leave the list.
    PlayerControl* victim = nearby[i].As<PlayerControl>();
    if (!victim || !victim->IsEnabled() || victim->parent_control || victim->isDead()) continue;
    if (DistanceBetween(victim->body_pos, player->body_pos) <= kReach) TryStrike(*victim);
  }
}

void PlayerWeaponeHand::EndStrike() {
  wasShot = false;
  // Not kIdle, which Fire() would take as the end of the attack.
  player->animator->SetInt(Arm_Shot_id, kSpent);
}

void PlayerWeaponeHand::TryStrike(PlayerControl& victim) {
  constexpr float kBodyRadius = 0.3f, kLaunchSpeed = 2.5f, kBlowScale = 25;
  // The first bone still in use: the second cannot hit before the first has landed. When both are
  // spent the distance is infinite, so each bone hits one victim at most.
  const auto bone = std::ranges::find_if(_TrakVelocities, &TrackVelocity::needTrack);
  const float off_center = bone == _TrakVelocities.end() ? kInfinity : bone->CaclDaamageBone(victim);
  if (off_center >= kBodyRadius) return;

  victim.ragdoll->velocity_when_ragdolled += player->tr_view->Forward() * kLaunchSpeed;
  const float from_head = DistanceBetween(victim.anims->head->Position(), bone->oldPos);
  const Blow blow = DoBitPlayer(victim, bone->oldPos, off_center, from_head);
  // 0.4 m from the head, with a power of 0.5 and a Vitality of 1: 0.6 * 1.5 / 3 * 25 = 7.5. A
  // metre or more from the head, the blow takes no life.
  const float damage = Max(1 - from_head, 0) * (blow.power + 1) / 3 * kBlowScale / victim.view.Vitality;
  victim.SetLive(victim.live() - damage * (victim.isInputFromUser() ? DifficultyFactor() : 1));
  if (blow.knocks_down) victim.ragdoll->Ragdoled();
  if (const auto& effects = PlayerGlobalData::me->armShots; !effects.empty() && !NetManager::isServer()) {
    CachParticles::PlayAll(*player->anims->rHand, Random::Shared().Pick(effects));
  }
  bone->Reset();
  if (std::ranges::none_of(_TrakVelocities, &TrackVelocity::needTrack)) EndStrike();
}

PlayerWeaponeHand::Blow PlayerWeaponeHand::DoBitPlayer(PlayerControl& victim, Vec3 bone_position, float distToCenter,
                                                       float dist2Head) {
  constexpr float kGlancing = 0.8f, kHeavy = 0.7f, kFootingWhileRising = 0.4f;
  // An attack of power 4 that lands 0.2 m off centre draws from 0 to 0.75; dead centre, up to 1.
  const float power = mRandom::Range(0.f, (1 - distToCenter / kGlancing) * CurFightAnimInfo->power / 4);
  const bool rising = victim.ragdoll->state == PlayerRagDoll::State::stand_uping;
  // Someone already down stays down. Otherwise the power has to pass 0.7, and then 0.3 m from the
  // head the victim falls about seven times in ten; one who is getting up faces a second draw.
  const bool knocks_down =
      victim.ragdoll->isRagdolled() || (power > kHeavy && (mRandom::Range01() > Clamp01(dist2Head) ||
                                                           (rising && mRandom::Range01() > kFootingWhileRising)));
  if (!knocks_down) ShowHit(victim, bone_position, power);

  const Ref<AI_Human_Traffic> pedestrian = victim.input ? victim.input->ai->GetAiHumanTraffic() : nullptr;
  if (pedestrian && player->input) pedestrian->StartFight(*player->input);
  // Being hit breaks off the victim's own blow; with wasEnableShot cleared too, Fire() starts no
  // pause for it.
  if (const auto fists = victim.selectWeapone.As<PlayerWeaponeHand>()) fists->wasEnableShot = fists->wasShot = false;
  return {power, knocks_down};
}

void PlayerWeaponeHand::ShowHit(PlayerControl& victim, Vec3 bone_position, float power) const {
  constexpr float kHighestHit = 1.5f, kBehind = -0.3f;
  // A hit 0.75 m up gives 0.5, so hit_y is 0; from 1.5 m up both are 1.
  const float height = Clamp01(victim.tr_view->PointToLocal(bone_position).y / kHighestHit);
  const Vec3 from = victim.tr_view->DirectionToLocal((player->body_pos - victim.body_pos).WithY(0).Normalized());
  Animator& animator = *victim.animator;
  animator.SetInt(Body_Hit_id, from.z < kBehind ? -1 : 1);
  animator.SetFloat("hit_x", Clamp(-from.x, -1, 1));
  animator.SetFloat("hit_y", height * 2 - 1);
  animator.SetFloat("hit_power", power);
  victim._TimeHited = nTime::GameThisFrame;
}

}  // namespace kestro
