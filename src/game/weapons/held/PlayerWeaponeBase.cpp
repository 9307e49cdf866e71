/*
 * Runs a gun in a character's hand, from being selected to being put away. Selecting borrows a
 * pooled model and prepares the aim; deselecting hands the model back. While the gun is held, the
 * late frame step passes the trigger to the animator, blends the arms and asks for reloads. The
 * animation answers: `AnimFire` spends a round and sets `needParticles`, `FrameStep` then plays
 * the muzzle effect and shoots, and `ReloadAnimEnd` moves the rounds.
 */
#include "game/weapons/held/PlayerWeaponeBase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ik.h"
#include "engine/render/Camera.h"
#include "game/actors/camera/Cam.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/hooks/PlyaerAnimEventsReciver.h"
#include "game/character/ik/PlayerIK.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/math/mRandom.h"
#include "game/core/pools/CachParticles.h"
#include "game/core/time/nTime.h"
#include "game/net/NetControl.h"
#include "game/net/NetManager.h"
#include "game/net/NetSyncPlayer.h"
#include "game/weapons/WeaponeInfo.h"
#include "game/weapons/shots/Shots.h"

namespace kestro {

namespace {

constexpr float kAimDistance = 100;

}  // namespace

void PlayerWeaponeBase::WhenCreated() {
  Weapone::WhenCreated();
  player = Object().GetAbove<PlayerControl>();
  FillFull();
}

// ---- Taking it out and putting it away

void PlayerWeaponeBase::ResetAnyWeapone(Animator& animator) {
  static constexpr AnimatorKey kWeapons[] = {"Ak47", "Uzi", "Gun", "Bomb"};
  for (const AnimatorKey weapon : kWeapons) animator.SetInt(weapon, 0);
}

void PlayerWeaponeBase::YouSelect(bool setSelect) {
  SetEnabled(setSelect);
  // Comes before the base call, which shows the pointer sprite that the model's info supplies.
  if (setSelect && isNeedCreateCachObj) CreateCachObject();
  Weapone::YouSelect(setSelect);
  wasReloadSetTrue = false;
  if (player->animator->Object().IsActive()) {
    ResetAnyWeapone(*player->animator);
    if (setSelect) PlayerChangeView(true);
  }
  if (!setSelect) ReleaseModel();
  CheckIK(setSelect);
  // Stays last, since the steps above still work on this weapon.
  if (!setSelect && isEmpty() && RemoveIfEmpty()) Destroy();
}

void PlayerWeaponeBase::PlayerChangeView(bool nowView) {
  SetEnabled(nowView);
  if (!nowView) return;
  if (player->AnimatorActive()) player->animator->SetInt(player->selectWeapone == this ? Anim_Up : Anim_Down, 1);
  // A reload cut off before `ReloadAnimEnd` leaves this set, and `DoReload` would then never ask
  // again.
  wasReloadSetTrue = false;
}

void PlayerWeaponeBase::CreateCachObject() {
  const Ref<SceneObject> model = GetCahcheFrom();
  if (!model) return;
  cachItem = &CachObj::Get(*model);
  nHelp::SetParentResetLocal(*cachItem->obj, player->anims->rHand);
  weaponeInfo = cachItem->obj->GetBelow<WeaponeInfo>();
  if (!weaponeInfo) return;
  weaponeInfo->PlaceInHand(*cachItem->obj, *player);
  pointer.sprite = weaponeInfo->pointer;
  pointer.alwaysShowPointer = true;
}

void PlayerWeaponeBase::ReleaseModel() {
  if (cachItem) cachItem->ReturnToCach();
  cachItem = nullptr;
  weaponeInfo = nullptr;
  if (player->AnimatorActive()) player->animator->SetBool(Anim_Shot, false);
}

void PlayerWeaponeBase::CheckIK(bool nowSelect) {
  // The aim is looked up on selection and kept, so that deselecting switches off the same one.
  // `cachItem` must already be in place, as its object is what gets aimed.
  if (nowSelect) aim_ik = player->player_ik ? player->player_ik->Aim : nullptr;
  if (!aim_ik) return;
  aim_ik->weight = 0;
  if (!nowSelect) return aim_ik->SetEnabled(false);
  aim_ik->aimed = cachItem ? cachItem->obj : nullptr;
  aim_ik->axis = Vec3::kForward;
}

// ---- Holding it

void PlayerWeaponeBase::PhysicsStep() { randomAnge *= 0.93f; }

void PlayerWeaponeBase::AfterFrameStep() {
  if (!player || player->selectWeapone != this || !player->AnimatorActive()) return;
  // `firing` needs only the trigger and a round, and lifts the arm at once; `shooting` also waits
  // for `isReadyForShot`, and drives the shot animation and the aim.
  const bool firing = firePressed() && itemCount() > 0, shooting = firing && isReadyForShot();
  player->animator->SetBool(Anim_Shot, shooting);
  if (firing) player->animator->SetLayerWeight(ArmLayer(), 1);
  DoReload();
  if (aim_ik) UpdateAim(shooting);
  BlendArmLayers();
  // Getting into something puts the gun away. This comes last because deselecting releases the
  // model that the steps above use.
  if (player->parent_control || player->enterTo->enter_to_control) player->SetSelectWeapone(nullptr);
}

void PlayerWeaponeBase::UpdateAim(bool shooting) {
  constexpr float kRaiseDelayMs = 150, kWeightPerFrame = 0.1f;
  // A short tap leaves the aim alone; the trigger must be held for more than 150 ms.
  const bool raise = shooting && nTime::GameThisFrame - _firePressedStarted > kRaiseDelayMs && !NetManager::isServer();
  // `raise` counts as 1 or 0, so the weight takes ten frames either way when `deltaTimeAlpha` is
  // 1.
  aim_ik->weight = MoveTowards(aim_ik->weight, raise, kWeightPerFrame * nTime::deltaTimeAlpha);
  aim_ik->SetEnabled(aim_ik->weight > kFloatEpsilon && aim_ik->aimed);
  if (!aim_ik->IsEnabled()) return;
  aim_ik->target->SetPosition(player->body_pos + player->body_dir * kAimDistance +
                              Vec3::kUp * static_cast<float>(GetAimAngle()));
}

int PlayerWeaponeBase::GetAimAngle() const {
  constexpr float kCameraHeight = 2.5f;
  // Gives a height, not an angle: how far the camera's line rises over 100 units, plus its own
  // 2.5. A forward y of 0.177 gives 20.2 before it is made whole.
  return ToInt(kCameraHeight + kAimDistance * (player->cur_cam_dir * Vec3::kForward).y);
}

int PlayerWeaponeBase::ArmLayer() const {
  return handsType == HandsUseType::OnlyRight ? player->layer_R_hand : player->layer_Hands;
}

void PlayerWeaponeBase::BlendArmLayers() {
  constexpr float kSinkPerFrame = -0.04f, kRisePerFrame = 0.06f, kHoldUpMs = 700;
  Animator& animator = *player->animator;
  const auto shift = [&](int layer, float step) {
    animator.SetLayerWeight(layer, Clamp01(animator.LayerWeight(layer) + step * nTime::deltaTimeAlpha));
  };
  // The layer this gun does not use always sinks, so that one left raised by the previous weapon
  // fades out.
  shift(handsType == HandsUseType::OnlyRight ? player->layer_Hands : player->layer_R_hand, kSinkPerFrame);
  if (!needMoveHandsDown) return shift(ArmLayer(), kRisePerFrame);
  // A one-handed gun's layer was set to 1 by the shot. It holds there for 700 ms, then sinks by
  // 0.04 a frame, which takes 25 frames when `deltaTimeAlpha` is 1.
  if (nTime::GameThisFrame - last_time_shot > kHoldUpMs) shift(ArmLayer(), kSinkPerFrame);
}

// ---- Shooting and reloading

void PlayerWeaponeBase::AnimFire() {
  if (NetManager::isServer()) return;
  // With an empty clip this asks for the reload, and the next line then ends the call.
  DoReload();
  if (!firePressed() || itemCount() == 0) return;
  SetItemCount(itemCount() - 1);
  last_time_shot = nTime::GameThisFrame;
  player->animator->SetLayerWeight(ArmLayer(), 1);
  needParticles = true;
}

void PlayerWeaponeBase::FrameStep() {
  Weapone::FrameStep();
  // The exchange uses up the mark, so one mark gives at most one bullet. A model without a fire
  // point plays no effect and therefore shoots nothing.
  if (std::exchange(needParticles, false) && !NetManager::isServer() && PlayMuzzleEffect()) DoShot();
}

bool PlayerWeaponeBase::PlayMuzzleEffect() {
  if (!weaponeInfo || !weaponeInfo->firePoint) return false;
  CachParticles::PlayAll(*weaponeInfo->firePoint, weaponeInfo->GetPartiles());
  return true;
}

void PlayerWeaponeBase::DoShot() {
  constexpr float kSpreadPerSpeed = 0.5f, kSpreadGrowth = 0.8f;
  constexpr Vec3 kBesideTheMuzzle{0.25f, 0, 0};
  // Our own shots leave the camera, so that they go where the pointer is.
  const bool ours = !player->net_control || player->net_control->hasAuthority();
  const SceneObject& source = ours ? Cam::me->engineCam->Object() : *weaponeInfo->firePoint;
  const Vec3 origin = source.Position() + (ours ? Vec3::kZero : source.Rotation() * kBesideTheMuzzle);
  // Degrees to either side on two axes: at a speed of 4 with no recoil built up, up to 2.
  const float spread = kSpreadPerSpeed * player->body_linearW.Length() + randomAnge;
  const Vec3 stray{mRandom::Range(-spread, spread), mRandom::Range(-spread, spread), 0};
  const Vec3 direction = Quat::FromEuler(stray) * source.Forward();
  // Added after the direction is worked out, so a shot's recoil affects only later ones. A
  // `randomRangeValue` of 1.5 adds 1.2 degrees, and `PhysicsStep` takes 7% of the sum away each
  // time.
  randomAnge += randomRangeValue * kSpreadGrowth;
  Shots::me->Add(origin, direction, bulletStartSpeed, bulletMass, player);
  // Sends the direction with its stray included, which a fresh random draw elsewhere would not
  // reproduce.
  if (ours && player->net_control)
    player->net_control->syncPlayer->CallCmd_Shot(origin, direction, bulletStartSpeed, bulletMass);
}

void PlayerWeaponeBase::DoReload() {
  // Only an empty clip reloads, and only from a reserve. The flag below keeps this to one request,
  // though it is called every frame, until `ReloadAnimEnd` clears it.
  if (itemCount() > 0 || itemAdditionalsCount() == 0) return;
  if (wasReloadSetTrue || !player->animator->Object().IsActiveInScene()) return;
  wasReloadSetTrue = true;
  player->animator->SetBool(Anim_Reload, true);
}

void PlayerWeaponeBase::ReloadAnimEnd() {
  // Moves what fits or what is left, whichever is less: an empty clip of 32 with 20 in reserve
  // gets 20, and one holding 30 gets 2.
  const int moved = std::min(itemAdditionalsCount(), maxItemCount() - itemCount());
  SetItemAdditionalsCount(itemAdditionalsCount() - moved);
  SetItemCount(itemCount() + moved);
  wasReloadSetTrue = false;
}

}  // namespace kestro
