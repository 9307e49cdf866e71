/*
 * Runs a character on foot and in a car: it switches the parts on and off together, steps the
 * body, and turns blows into falls and damage. `parent_control` decides the path through a step:
 * with one, the character takes its pose from the car; without one, it stands on the ground and
 * may be moved by its own physics. `beginJumpTime`, the car state and the ragdoll's state are
 * shared between the steps and the button handlers, and `ResetAll` clears them whenever the
 * character is switched on or off.
 */
#include "game/character/PlayerControl.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/character/PlayerPhysics.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/hooks/PlyaerAnimEventsReciver.h"
#include "game/character/ik/FootPlant.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/look/PlayerHead.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/character/sound/PlayerSound.h"
#include "game/character/sound/PlayerSoundCollision.h"
#include "game/core/Radurido.h"
#include "game/core/components/OffsetManager.h"
#include "game/core/debug/Statistics.h"
#include "game/core/help/nHelp.h"
#include "game/core/help/nHelpText.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/ui/hud/GameUI.h"
#include "game/vehicles/seats/Sitdown.h"
#include "game/weapons/PlyaerOwnWeapones.h"
#include "game/weapons/WeaponeInfo.h"
#include "game/weapons/held/PlayerWeaponeAk47.h"
#include "game/weapons/held/PlayerWeaponeBomb.h"
#include "game/weapons/held/PlayerWeaponeGun.h"
#include "game/weapons/held/PlayerWeaponeUzi.h"
#include "game/weapons/melee/PlayerWeaponeHand.h"
#include "game/world/ground/GroundLoader.h"

namespace kestro {

namespace {

using But = InputBut::But;
using CarState = PlayerInCar::CarState;

constexpr AnimatorKey kJump = "jump";
/// A hit above this knocks a character over.
constexpr float kKnockDownImpulse = 1100;

// Damage out of 100. Above the knock-down limit any blow counts: 1300 gives (1300 - 900) / 800, so
// 50, and 1700 or more gives 100. Up to the limit only shots hurt, by 30 at most: 550 gives 15.
float DamageOf(float impulse, ImpactHandler::Type type) {
  if (impulse > kKnockDownImpulse) return Clamp01((impulse - 900) / 800) * 100;
  return type == ImpactHandler::Type::Shot ? Clamp01(impulse / kKnockDownImpulse) * 30 : 0;
}

bool IsMoveButton(But but) {
  return but == But::Human_Up || but == But::Human_Down || but == But::Human_Left || but == But::Human_Right ||
         but == But::Human_Jump;
}

/// The character's `Gun`, if `info` has this name.
template <class Gun>
Ref<Weapone> ArmIfNamed(SceneObject& character, const Ref<WeaponeInfo>& info, std::string_view name) {
  // Checked before `GetOrAdd`, so a name that does not match leaves no weapon component behind. A
  // match for a gun that the character already has reuses that component.
  if (!info || info->Name() != name) return {};
  Weapone& gun = character.GetOrAdd<Gun>();
  gun.SetInfo(info);
  return gun;
}

}  // namespace

void PlayerControl::WhenCreated() {
  Control::WhenCreated();
  layer_R_hand = animator->LayerIndex("R_hand");
  layer_Hands = animator->LayerIndex("Hands");
  animator->SetLayerWeight(layer_R_hand, 0);
  animator->SetLayerWeight(layer_Hands, 0);
  player_ik->SetPlayerSolvers();
  physics->Init(*this);
  foot_plant = Object().GetOrAdd<FootPlant>();
  foot_plant->Init(*this);
  ragdoll->Init(*this);
  enterTo->Init(*this);
  sound->Init(*this);
  GiveBareHands();
  Object().GetOrAdd<PlayerHead>();
  if (tmp_init_human_traffic) {
    AI& ai = *InputControl::Create("Human_Trafic", InputControl::Type::Ai, this)->ai;
    ai.InitAiHumanTraffic();
    ai.GetAiHumanTraffic()->SetJustStay(true);
  }
  if (view.Vitality < kFloatEpsilon) LogError("Vitality mus be more than 0, for {}", Name());
  animator->apply_root_motion = true;
}

void PlayerControl::GiveBareHands() {
  PlayerWeaponeHand& hands = Object().GetOrAdd<PlayerWeaponeHand>();
  // Without the root object the hands are still added and selected, only with no info set.
  if (const Ref<Radurido> root = Radurido::me()) hands.SetInfo(root->weapones.hand);
  SetSelectWeapone(&hands);
}

void PlayerControl::WhenEnabled() {
  Control::WhenEnabled();
  SetEnable(true);
}

void PlayerControl::WhenDisabled() {
  Control::WhenDisabled();
  SetEnable(false);
  ragdoll->PlayerMoved2Cache();
  body->SetCollides(true);
  animator->apply_root_motion = true;
}

void PlayerControl::SetEnable(bool on) {
  constexpr Vec3 kOutOfSight{0, -5000, 0};
  player_ik->SetEnabled(on);
  // Feet are planted only for the user's own man. `SetInputState` keeps the same rule when the
  // controller changes.
  foot_plant->SetEnabled(on && isInputFromUser());
  physics->SetEnabled(on);
  enterTo->SetEnabled(on);
  sound->SetEnabled(on);
  if (on) {
    ragdoll->ForceReset();
  } else {
    ragdoll->SetEnabled(false);
  }
  body->Object().SetActive(on);
  // The loop walks a copy, so it stays valid even if switching a weapon changes `weapones`.
  for (const Ref<Weapone>& weapon : std::vector(weapones)) weapon->SetEnabled(on);
  animator->SetEnabled(on);
  if (anims->hips) anims->hips->SetActive(on);
  if (!on) animator->Object().SetPosition(kOutOfSight);
  ResetAll();
}

void PlayerControl::ResetAll() {
  beginJumpTime = 0;
  if (ragdoll->isUsed()) ragdoll->ForceReset();
  ragdoll->ResetAnimVariables();
  if (AnimatorActive()) animator->SetBool(flyDown_ID, false);
  physics->start_fly_time = 0;
  physics->animator_move_val = {};
  physics->capsule.SetSitDown(0);
  InCar->SetCarState(CarState::None);
}

bool PlayerControl::AnimatorActive() const { return animator->Object().IsActiveInScene(); }

void PlayerControl::SetBodyAsTrigger(bool trigger) {
  // Everything below runs on a real change only, and the hand-over to physics only when the body
  // turns solid again.
  if (body_collider->IsTrigger() == trigger) return;
  body_collider->SetTrigger(trigger);
  if (trigger) return;
  // The view has moved since the last hand-over, and that was no walking.
  isOldPosInited = false;
  physics->BodyNotMoreTrigger();
}

void PlayerControl::PreThread_FixedUp(bool calledFromParent) {
  const nTime::Watch watch = nTime::Cur();
  const bool unseen_remote = NetManager::lastWasOnlineClient && Dist2CamType == DistType2Cam::Far_Unvisible;
  bool do_physics = false;
  if (parent_control) {
    SetBodyEnable(false);
    // A seated character is stepped through its car alone; any other call ends here, so it is not
    // stepped twice.
    if (!calledFromParent) return;
    if (unseen_remote) {
      body_rot = parent_control->body_rot;
      body_pos = parent_control->body_pos;
      return;
    }
    // An exit asked for while still getting in waits until the state reaches `InCar`.
    if (InCar->exit_when_seated && InCar->carState() == CarState::InCar) InCar->ExitFromParent();
    // Out of sight its clips do not play, and the end of one is what lets it out: it is out as soon as it could be,
    // once the car stands unless it jumps.
    constexpr float kStanding = 1;  // m/s
    const bool could_be_out = InCar->carState() == CarState::StartExit_Window || parent_control->linM < kStanding;
    if (InCar->IsLeaving() && !AnimatorActive() && could_be_out) InCar->EndAnimPlayerInCar(InCar->carState());
  } else {
    // Far behind the camera the ground is put away: whoever is left there waits for it.
    const bool grounded = GroundLoader::IsShownAt(body_pos) || isInputFromUser();
    // Offline, shown ground or being the user's man is enough. An online client also needs the
    // character near the camera, the user's own included.
    SetBodyEnable(grounded && (!NetManager::lastWasOnlineClient || Dist2CamType == DistType2Cam::Near));
    if (unseen_remote) return;
    do_physics = StepOnFoot();
  }
  // Comes after both branches, so a trigger body is placed where the view or the car is now,
  // before the animator data and the ragdoll are updated.
  if (body_collider->IsTrigger()) FollowViewWithBody();
  Statistics::up_player_pre_thread += watch.Ms();

  if (do_physics) physics->UpdatePhyscis();
  UpdateAnimatorData();
  ragdoll->FixedUpdatePreCam(parent_control);
  ForgetOldBlow();
}

bool PlayerControl::StepOnFoot() {
  UpBodyInfo();
  const bool do_physics = body->Object().IsActive() && physics->DoRaycast(distToCam);
  enterTo->UpEnterTo();
  // `parent_control` was null on entry, but is read again after `UpEnterTo`: a character that has
  // a car by now must not be moved on foot as well.
  return do_physics && !parent_control;
}

void PlayerControl::FollowViewWithBody() {
  // A body outside the simulation, as a seated one is, was stopped when it left, and is stopped again as it comes back.
  if (body->Object().IsActiveInScene()) nHelp::ResetForces(*body);
  if (parent_control) {
    body_rot = parent_control->body_rot;
    // The rotation is set first because the offset is worked out from it: the body's origin lies
    // at the feet, `kHipsHeight` below the hips along the car's up.
    body_pos = anims->hips->Position() - GetOffsetForBodyWhenHaveParent(body_rot);
    distToCam = parent_control->distToCam;
  } else {
    body_pos = tr_view->Position();
    distToCam = hCamera::GetMinDist(body_pos);
  }
  body->Object().SetPose(body_pos, body_rot);
}

Vec3 PlayerControl::GetOffsetForBodyWhenHaveParent(Quat rotation) {
  // Out of a car on its side or its roof, the feet would be beside or above the hips.
  constexpr float kLeastUpright = 0.2f;
  const Vec3 up = rotation * Vec3::kUp;
  // `up.y` is the cosine of the lean. At 60 degrees it is 0.5 and the offset applies; past about
  // 78 degrees it falls below 0.2 and the body is put at the hips themselves.
  return up.y < kLeastUpright ? Vec3::kZero : up * kHipsHeight;
}

void PlayerControl::ForgetOldBlow() {
  constexpr float kLongestReaction = 2000;
  if (_TimeHited <= kFloatEpsilon) return;
  const bool reacting = animator->GetInt(PlayerWeaponeHand::Body_Hit_id) != 0;
  // The blow is forgotten as soon as the animator shows no reaction, and after 2000 ms even if it
  // still does.
  if (!reacting || nTime::GameThisFrame - _TimeHited > kLongestReaction) _TimeHited = 0;
}

void PlayerControl::UpUserCamera() {
  if (!isInputFromUser()) return;
  Control& followed = parent_control ? *parent_control : *this;
  Vec3 position = followed.body_pos;
  Quat rotation = followed.body_rot;
  // While it lies as a ragdoll or climbs out, the hips show where the character really is, so the
  // camera follows them instead of `body_pos`.
  if (ragdoll->isUsed() || InCar->IsLeaving()) {
    position = anims->hips->Position() - Vec3::kUp * kHipsHeight + OffsetManager::globalAdd;
    rotation = tr_view->Rotation();
  }
  Cam::me->ApplyCam(followed, *input->buts, position, rotation);
  SetCamDir(Cam::me->GetCamDir());
}

void PlayerControl::SetInputState(InputControl* controller) {
  Control::SetInputState(controller);
  if (isInputFromUser()) curPlayerPrefabName = Name();
  // `foot_plant` is null until `WhenCreated` has run; for a controller set before that,
  // `SetEnable` applies the rule later.
  if (foot_plant) foot_plant->SetEnabled(IsActiveAndEnabled() && isInputFromUser());
}

void PlayerControl::EventButStart(But but, InputControl& state) {
  Control::EventButStart(but, state);
  // A jump press also wakes the character, and then goes on to `DoJump`, which still asks
  // `isCanMove`.
  if (ragdoll->CanWakeFromFaint() && IsMoveButton(but)) ragdoll->is_faint = false;
  if (but == But::Human_Jump) DoJump();
}

bool PlayerControl::isCanMove() const {
  constexpr float kLongestAirTime = 300;
  // Ground touched within the last 300 ms still counts, so a jump pressed just after stepping off
  // an edge works.
  return nTime::GameThisFrame - physics->time_collision_ground < kLongestAirTime && ragdoll->canPlayerMove() &&
         !parent_control && InCar->carState() == CarState::None;
}

void PlayerControl::DoJump() {
  // This only asks the animator for a jump; the leap itself comes with `AnimJumpBeginOrEnd(true)`.
  // From then on `beginJumpTime` blocks another until the end call or `ResetAll` clears it.
  if (beginJumpTime >= kFloatEpsilon || !isCanMove()) return;
  physics->LeapFromTheWalls();
  animator->SetBool(kJump, true);
}

void PlayerControl::AnimJumpBeginOrEnd(bool begin) {
  constexpr Vec3 kLeap{0, 3.5f, 0};
  beginJumpTime = begin ? nTime::Game() : 0;
  if (!begin) return;
  animator->SetBool(kJump, false);
  // A hovering body is always sinking, which would eat a third of the leap.
  const Vec3 velocity = nHelp::GetLocalVeloctiy(*body);
  // Sinking at 1 m/s, the body leaves at 3.5 rather than 2.5; already rising at 1, it leaves at
  // 4.5.
  nHelp::SetLocalVelocity(*body, velocity.WithY(Max(velocity.y, 0)) + kLeap);
}

// While the ragdoll is in use, only the default weapon or none may be selected.
bool PlayerControl::canSelectWeapone(Weapone* set) { return !set || ragdoll->isNotUsed() || set->isDefWeapone(); }

Ref<Weapone> PlayerControl::TakeGun(std::string_view name) {
  const Radurido::Weapones& table = Radurido::me()->weapones;
  Ref<Weapone> gun = ArmIfNamed<PlayerWeaponeAk47>(Object(), table.ak47, name);
  if (!gun) gun = ArmIfNamed<PlayerWeaponeUzi>(Object(), table.uzi, name);
  if (!gun) gun = ArmIfNamed<PlayerWeaponeGun>(Object(), table.gun, name);
  if (!gun) gun = ArmIfNamed<PlayerWeaponeBomb>(Object(), table.bomb, name);
  if (!gun) return {};
  gun->FillFull();
  if (isInputFromUser()) PlyaerOwnWeapones::Save();
  // A gun that is not the one in hand is switched off until it is selected; taking the selected
  // one again only refills it.
  if (gun != selectWeapone) gun->SetEnabled(false);
  return gun;
}

void PlayerControl::ImpactCallBack(ImpactHandler::Data& data) {
  constexpr float kSpeedPerImpulse = 0.001f, kLoudnessPerImpulse = 0.2f;
  // A shot's force varies: one of 2000 lands between 400 and 2000, so it may or may not pass the
  // knock-down limit. The fall, the sound and the damage all use this one roll.
  const float impulse = data.impVal * (data.type == ImpactHandler::Type::Shot ? mRandom::Range(0.2f, 1.f) : 1);
  data.isNeedDefParticles = false;
  if (ragdoll->isCanEnterRagdoll()) {
    // The push is not left to the body but handed to the ragdoll as speed: an impulse of 1500 adds
    // 1.5 along the blow, set before the ragdoll starts.
    data.needBodyImpulce = false;
    if (impulse > kKnockDownImpulse) {
      ragdoll->velocity_when_ragdolled += data.dir * (impulse * kSpeedPerImpulse);
      ragdoll->Ragdoled();
    }
  }
  PlayerSoundCollision::NewImpact(impulse * kLoudnessPerImpulse, data, *this);
  if (const float damage = DamageOf(impulse, data.type); damage > 0) MinusLive(data.pos, damage, data.whoDidIt);
}

bool PlayerControl::MinusLive(Vec3 position, float val, Control* creator) {
  // A racing AI driver takes no damage while seated; on foot it does.
  if (parent_control && input && input->ai && input->ai->isAiRacing()) return false;
  return Control::MinusLive(position, val, creator);
}

void PlayerControl::ContolFallDown() {
  // The server goes on for any character, an online client for none, and a game that is neither
  // for the user's own man only.
  if (!NetManager::isServer() && (NetManager::isOnlineClient() || !isInputFromUser())) return;
  if (isAlive()) LogInfo("{} fell in at {}", Name(), nHelp::ToStringMy(body_pos));
  SetLive(0);
}

void PlayerControl::LiveChanget(float wasLive, bool now_dead, bool was_dead, bool isInitLive) {
  constexpr float kScratch = 5;
  // The animator is told of a death, a revival and the first setting of health alike, while the
  // ragdoll starts on a death only.
  if (now_dead || was_dead || isInitLive) ShowDeathInAnimator();
  if (now_dead) ragdoll->Ragdoled();
  // Every death of the user's own man is logged, so that one that comes as a surprise can be traced.
  if (now_dead && isInputFromUser()) {
    LogInfo("{} died at {} with {} health before, {}", Name(), nHelp::ToStringMy(body_pos), wasLive,
            parent_control ? Format("seated in {} at {} health", parent_control->Name(), parent_control->live())
                           : std::string("on foot"));
  }
  // Each loss is judged alone: a loss of 6 shows blood, while two of 4 in a row do not, nor does
  // healing.
  if (!isInitLive && isInputFromUser() && wasLive - live() > kScratch && GameUI::me) GameUI::me->ShowBlood();
}

}  // namespace kestro
