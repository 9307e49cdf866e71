#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/Control.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamFirstPerson.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/touch/Touchs.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/components/OffsetManager.h"
#include "game/core/input/hCursor.h"
#include "game/core/math/mRandom.h"
#include "game/core/math/nuBase.h"
#include "game/core/physics/Layers.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/time/nTime.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/vehicles/CarControl.h"
#include "game/weapons/Weapone.h"
#include "game/world/environment/WaterSettings.h"

namespace kestro {

namespace {

float DistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 along = b - a;
  const float length_squared = Dot(along, along);
  const float t = length_squared > kFloatEpsilon ? Clamp01(Dot(p - a, along) / length_squared) : 0;
  return DistanceBetween(p, a + along * t);
}

/// Which leaves the camera that follows `control` keeps out of. A car's chase view goes through crowns: kept out of
/// each street tree's leaves, it would be pulled in and let out again under every crown along the road. A bush or a
/// hedge between it and the car would hide the car whole, so it comes in before those. On foot the camera moves
/// slowly enough for all leaves to stop it.
hPhysics::Leaves LeavesFor(const Control& control) {
  return control.ToCar() ? hPhysics::Leaves::kKeepOutOfShrubs : hPhysics::Leaves::kKeepOut;
}

/// How far short of what stands between him and the eye a blend keeps it (m).
constexpr float kBlendClearance = 2 * hCamera::kNearPlane;

/// Of the followed car's box: the car is seen once the upper part of its body is.
constexpr float kCarSeenHeight = 0.75f;

/// How far a view turned by `rot` looks below the level (degrees).
float LooksDown(Quat rot) { return -std::asin(Clamp((rot * Vec3::kForward).y, -1, 1)) * kRadToDeg; }

/// That bone of the man that `control` is, or none for anything else or a body without bones.
Ref<SceneObject> BoneOf(const Control& control, HumanBone which) {
  const auto* person = dynamic_cast<const PlayerControl*>(&control);
  if (!person || !person->animator) return nullptr;
  return person->animator->Bone(which);
}

}  // namespace

// ---- Turning

void Cam::turn(float add_speed_yaw, float speed_pitch, Vec2 gliding) {
  constexpr float kInputScale = 15, kOrbitScale = 5, kStrongInput = 10, kDegreesPerUnit = 0.015f;
  if (ignoreTurn || !hCursor::overrideGUI.empty() || !canRotCam) return;
  float scale = kInputScale;
  if (isFirstPersonNow()) return FirstPerson->turn(add_speed_yaw * scale, speed_pitch * scale);
  if (IgnoreInputRotate& ramp = ignore_input_rotate; ramp.startTime > 0) {
    const float share = (nTime::GameThisFrame - ramp.startTime) / ramp.timeLengthMs;
    if (share >= 1) ramp.startTime = 0;
    scale *= Min(share, 1);
  }
  scale *= kOrbitScale * SettingsValues::User::MouseSenc::curAlpha;
  const Vec2 speed = Vec2{add_speed_yaw, speed_pitch} * scale;
  const float strength = std::abs(speed.x) + std::abs(speed.y);
  if (strength <= 0.0001f) return;
  if (strength > kStrongInput) last_time_touch = nTime::GameThisFrame;

  // While aiming there is no inertia, so the input itself counts double.
  const Vec2 degrees = speed * (rotMul * kDegreesPerUnit * (is_auto_rotate_by_speed ? 1 : 2));
  last_pitch += degrees.y;
  ApplyPitch();
  last_yaw += degrees.x;
  root_node.SetRot(Quat::FromEuler(0, last_yaw, 0));
  // A stick or a swipe glides on; a mouse is where the hand put it, and a view that turned on by itself after a flick
  // would overshoot whatever the player turned to.
  const Vec2 glide = gliding * scale;
  touch_speed_yaw = glide.x * 0.025f * inertialMul;
  touch_speed_pitch = glide.y * 0.05f * inertialMul;
}

void Cam::ClampPitch() {
  constexpr float kMaxPitch = 38;
  last_pitch = std::isnan(last_pitch) ? 0 : Clamp(last_pitch, -kMaxPitch, kMaxPitch);
}

void Cam::ApplyPitch() {
  ClampPitch();
  pitch_node.SetRot(Quat::FromEuler(last_pitch, 0, 0));
}

void Cam::ResetRotation(Quat curRot) {
  last_yaw = curRot.Euler().y;
  root_node.SetRot(Quat::FromEuler(0, last_yaw, 0));
  pitch_node.SetRot({});
}

// ---- The step

void Cam::Apply(Vec3 b_pos, Quat b_rot, Control& control) {
  jolt *= 0.9f;
  jolt_random = {mRandom::Range(-jolt, jolt), mRandom::Range(-jolt, jolt)};
  if (WatchDeadPlayer()) return;
  if (isFirstPersonNow()) return FirstPerson->Apply(control);
  update(control, b_pos, b_rot);
  last_set_tr.tr = world.GetLocalTransform();
  last_set_tr.tr.pos += world.GetRot() * Vec3{jolt_random.x, jolt_random.y};
  last_set_tr.fov_y = use_fovy;
}

bool Cam::WatchDeadPlayer() {
  constexpr float kTurnShare = 0.05f, kRise = 0.02f;
  // Rising on until the fade, the eye would end some 5 m over him, looking down on a small body. It eases to a stop
  // at a height that still shows him whole and near, over the last stretch of its climb.
  constexpr float kHighest = 3.75f, kEase = 0.4f;  // Above where he lies (m).
  const Ref<PlayerControl> player = input() ? input()->currentPlayer() : nullptr;
  if (!player || !player->isDead()) return false;
  if (player->body_pos.y < WaterSettings::y) {
    WatchWhereHeWentUnder(*player);
  } else {
    // Lying, his body's place is a metre under his hips, in the ground: looked at, it would tip the view on down
    // past him as the eye rises. It looks at his hips, and climbs only while it looks down on them no steeper than
    // this, or the picture would be a body laid out on the ground as on a map.
    constexpr float kSteepest = 45;  // Below the level (degrees).
    const Ref<SceneObject> hips = BoneOf(*player, HumanBone::kHips);
    const Vec3 him = hips ? hips->Position() : player->body_pos;
    world.SetRot(Slerp(world.GetRot(), Quat::Looking(him - world.GetPos()), kTurnShare));
    const Vec3 from_him = world.GetPos() - him;
    const float highest = Min(kHighest, from_him.XZ().Length() * std::tan(kSteepest * kDegToRad));
    world.Translate(Vec3::kUp * (kRise * Clamp01((highest - from_him.y) / kEase)));
  }
  // Fallen off the quay, he is watched from where the view followed him down, which can be level with the quay's
  // edge, the picture beginning inside its kerb. The eye comes up out of it at once.
  constexpr float kLift = 0.05f, kMostLift = 1;  // (m)
  const auto touches = [&] {
    return hPhysics::CamTouches(world.GetPos(), hCamera::kNearPlane, &player->Object(), hPhysics::Leaves::kPassThrough);
  };
  for (float lifted = 0; lifted < kMostLift && touches(); lifted += kLift) world.Translate(Vec3::kUp * kLift);
  last_set_tr.tr = world.GetLocalTransform();
  return true;
}

void Cam::WatchWhereHeWentUnder(const PlayerControl& player) {
  // Sunk out of sight, he is no longer there to be looked at: following his body down, the eye would look straight
  // down from just over the water, and the picture would be flat blue until the fade. It looks at the rings on the
  // surface over him instead, from a few metres off and over, where the quay or the shore that he fell from is seen
  // with them. It stands off on the side it is on if that is clear, else along either side, else across.
  constexpr float kOff = 4, kOver = 4.5f;       // From the spot over him, along the water and above it (m).
  constexpr float kMove = 0.06f, kTurn = 0.1f;  // A step.
  const Vec3 spot = player.body_pos.WithY(WaterSettings::y);
  const Vec3 level = (world.GetPos() - spot).WithY(0);
  const Vec3 away = (level.Length() > kFloatEpsilon ? level : (world.GetRot() * Vec3::kBack).WithY(0)).Normalized();
  const Vec3 side = Cross(Vec3::kUp, away);
  const Vec3 raised = spot + Vec3::kUp * 0.3f;
  Vec3 wanted = spot + away * kOff + Vec3::kUp * kOver;
  for (const Vec3 way : {away, side, -side, -away}) {
    const Vec3 at = spot + way * kOff + Vec3::kUp * kOver;
    RayHit hit;
    if (!hPhysics::CamRayCast({raised, at - raised}, hit, DistanceBetween(raised, at) + hCamera::kNearPlane,
                              &player.Object(), nullptr, hPhysics::Leaves::kPassThrough) &&
        !hPhysics::CamTouches(at, hCamera::kNearPlane, &player.Object(), hPhysics::Leaves::kPassThrough)) {
      wanted = at;
      break;
    }
  }
  const Vec3 eye = world.GetPos(), move = wanted - eye;
  Vec3 next = move.Length() > kMove ? eye + move.Normalized() * kMove : wanted;
  // Never into the quay's wall on its way.
  if (RayHit hit; hPhysics::CamRayCast({eye, next - eye}, hit, DistanceBetween(eye, next) + hCamera::kNearPlane,
                                       &player.Object(), nullptr, hPhysics::Leaves::kPassThrough) ||
                  (hPhysics::CamTouches(next, hCamera::kNearPlane, &player.Object(), hPhysics::Leaves::kPassThrough) &&
                   !hPhysics::CamTouches(eye, hCamera::kNearPlane, &player.Object(), hPhysics::Leaves::kPassThrough)))
    next = eye;
  world.SetPos(next);
  world.SetRot(Slerp(world.GetRot(), Quat::Looking(spot - next), kTurn));
}

void Cam::update(Control& control, Vec3 pos, Quat rot) {
  const CarControl* car = control.ToCar();
  getting_out = false;
  const bool actor_changed = camSetupForControl != &control;
  is_auto_rotate_by_speed = !control.selectWeapone || control.selectWeapone->CanCameraAutoRotateByMoveSpeed();
  offset.CheckOffsetUsed(*this, control, actor_changed);
  if (actor_changed) {
    const Control* before = camSetupForControl.Get();
    leftCar = before && before->ToCar() ? camSetupForControl : nullptr;
    camSetupForControl = control;
    FromObject(control);
    pullInForNewActor = true;
    followLag.reset();
    swingingBack = false;
  }
  if (!BesideTheCarHeLeft(control)) leftCar = nullptr;
  to_pos = pos;
  to_rot = rot;
  // Getting out by the door, he is followed as he climbs out, and the pose is his, turned as the view turns: the
  // car's box stays on the car then. Otherwise it goes with the pose, which is the car's, or his flight's as he is
  // thrown out through the windscreen, so that the view stands back from him as it did from the car.
  if (car) {
    const Ref<PlayerControl> player = input() ? input()->currentPlayer() : nullptr;
    getting_out = player && player->InCar && player->InCar->carState() == PlayerInCar::CarState::StartCarExit;
    car_pos = getting_out ? car->body_pos : pos;
    car_rot = getting_out ? car->body_rot : rot;
  }
  is_freeze = car && car->kill;
  // Backing out of a parking space the view stays over the bonnet, but a car reversing fast down the street is
  // followed looking where it goes, or he could not see what he was about to hit. It turns round again once he is
  // nearly stopped or drives on.
  constexpr float kStartLookingBack = 6, kStopLookingBack = 3;  // Backwards (m/s).
  const bool looked_back = lookingBack;
  lookingBack = car && !getting_out && -control.body_linear.z > (lookingBack ? kStopLookingBack : kStartLookingBack);
  if (looked_back != lookingBack) followLag.reset();
  // Stopped in the middle of turning round from looking back, it would stand square beside the car until he drove
  // on.
  if (looked_back && !lookingBack) swingingBack = true;
  if (!UpFreeze() && !UpStaik()) Orbit();
  if (last_use_freeze_time > 0) UpFreezeInterpolate();
  UpFovY(control.body_linear, car);
  Blend(control);
  if (is_freeze) return;
  KeepHisHeadInThePicture(control);
  KeepAboveTheCarsSill();
  RiseToSeeTheActor(control);
  KeepWellUnderTheCloth(control);
  RayCast(control);
  KeepTheBlendOnHisSide(control);
  KeepClearOfTheCarsTail(control);
  RiseOverPeopleAtTheEye(control);
  KeepTheCarInThePicture();
  KeepTheNearPlaneClear(control);
  KeepOutOfHisLimbs(control);
  RiseOffHisHead(control);
  KeepHisHeadBelowTheTop(control);
  KeepHisHeadAboveTheBottom(control);
  KeepTheFixedViewOffWalls(control);
}

// ---- The orbit

void Cam::Orbit() {
  constexpr float kHeightFollow = 0.25f, kFollowPauseMs = 2000;
  touch_speed_yaw *= 0.9f;
  touch_speed_pitch *= 0.8f;
  const Vec3 center = to_pos.WithY(Lerp(last_pos.y, to_pos.y, kHeightFollow));
  speed_vec = last_pos - center;
  last_pos = center;
  alpha_touch = nTime::GameThisFrame - last_time_touch < kFollowPauseMs ? 0 : 1;
  if (const auto touch_controls = InputBut::touchs(); !touch_controls || !touch_controls->UpCamPitchAndYaw()) {
    UpYaw();
    UpPitch();
  }
  UpWorldPos();
}

void Cam::UpYaw() {
  constexpr float kStandingStill = 0.01f;
  // A car turning tightly at a walking pace swings faster than the follow, which goes with the speed, and the view
  // would come to stand square beside it, where he cannot see where the nose points. Past this lag the view turns
  // at least as fast as the car does.
  constexpr float kMostLag = 30;       // Degrees.
  constexpr float kSwingBack = 0.06f;  // Of what is left, each step.
  constexpr float kBehindAgain = 2;    // Degrees.
  if (!is_auto_rotate_by_speed) {
    followLag.reset();
    return;
  }
  root_node.SetYaw(touch_speed_yaw);
  const float moved = speed_vec.Length();
  const Quat followed = lookingBack ? to_rot * Quat::FromEuler(0, 180, 0) : to_rot;
  float follow = moved < kStandingStill ? 0 : 0.1f * moved + 0.025f * std::abs(Dot(followed, root_node.GetRot()));
  if (swingingBack) follow = Max(follow, kSwingBack);
  if (last_use_freeze_time > 0) follow = 1;
  last_yaw = Slerp(root_node.GetRot(), followed, follow * alpha_touch).Euler().y;
  const float followed_yaw = followed.Euler().y;
  if (alpha_touch == 0) {
    // Turned by hand, the view stays where he put it; it comes back from there.
    swingingBack = false;
    followLag.reset();
  } else {
    float lag = AngleDifference(followed_yaw, last_yaw);
    if (followLag && car_box && std::abs(lag) > kMostLag) {
      lag = std::copysign(Min(std::abs(lag), Max(kMostLag, std::abs(*followLag))), lag);
      last_yaw = followed_yaw + lag;
    }
    followLag = lag;
    if (std::abs(lag) < kBehindAgain) swingingBack = false;
  }
  root_node.SetRot(Quat::FromEuler(0, last_yaw, 0));
}

void Cam::UpPitch() {
  constexpr float kDegreesPerRadianOfSlope = 60;
  if (is_auto_rotate_by_speed) {
    const Vec3 ahead = to_rot * Vec3::kForward, level = ahead.WithY(0).Normalized();
    const float slope = -std::asin(Clamp(ahead.y, -1, 1)) * kDegreesPerRadianOfSlope;
    const float target = slope * Dot(level, root_node.GetRotW() * Vec3::kForward) + add_pitch;
    const float step = speed_vec.Length() * 0.1f * std::abs(last_pitch - target) * alpha_touch;
    last_pitch = nuBase::FloatStep(last_pitch, target, step) + touch_speed_pitch;
  }
  ApplyPitch();
}

void Cam::UpWorldPos() {
  root_node.SetPos(last_pos);
  cam_pos_node.SetPos(cam_pos_node_pos);
  const Vec3 offset_before = offset.curOffset;
  offset.Update();
  KeepTheAimAsTheOffsetMoves(offset_before);
  world.SetRot(cam_pos_node.GetRotW());
  world.SetPos(cam_pos_node.GetPosW() + world.GetRot() * offset.curOffset);
}

void Cam::KeepTheAimAsTheOffsetMoves(Vec3 offset_before) {
  // The eye rises half a metre and steps forward as the gun comes out, looking the same way: a shot fired meanwhile,
  // as when he draws and fires at once, went that much over what the crosshair had been on, the grille above a
  // car's tyre. The view turns instead, over the second that the change takes, about what the crosshair is on.
  constexpr float kReach = 200;  // (m)
  constexpr int kRounds = 3;     // Turning moves the eye round the orbit a little: a few rounds settle it.
  const Control* control = camSetupForControl.Get();
  if (offset.curOffset == offset_before || !offset.isOffsetUsed || !control || !control->selectWeapone ||
      control->selectWeapone->isDefWeapone())
    return;
  const Quat rot = cam_pos_node.GetRotW();
  const Ray sight(cam_pos_node.GetPosW() + rot * offset_before, rot * Vec3::kForward);
  const hPhysics::RayShotResult shot = hPhysics::RaycastShot(sight, kReach, control);
  if (!shot.haveResult) return;
  const Vec3 aimed_at = sight.At(shot.hitDist);
  for (int round = 0; round < kRounds; ++round) {
    const Quat now = cam_pos_node.GetRotW();
    const Vec3 ahead = now * Vec3::kForward, wanted = aimed_at - (cam_pos_node.GetPosW() + now * offset.curOffset);
    if (wanted.WithY(0).Length() < kFloatEpsilon || ahead.WithY(0).Length() < kFloatEpsilon) return;
    last_yaw += SignedAngle(ahead.WithY(0), wanted.WithY(0), Vec3::kUp);
    root_node.SetRot(Quat::FromEuler(0, last_yaw, 0));
    last_pitch += LooksDown(Quat::Looking(wanted)) - LooksDown(now);
    ApplyPitch();
  }
}

void Cam::Offset::CheckOffsetUsed(const Cam& cam, const Control& control, bool actor_changed) {
  // In a fist fight the view stands wider and higher than over a gun: an opponent a step away is then seen beside and
  // above him, rather than behind his back.
  constexpr Vec3 kFightOffset{0.7f, 0.7f, 0.5f};
  const bool aiming = control.selectWeapone && control.selectWeapone->isNeedCamOffset();
  const Vec3 aimed = control.selectWeapone && control.selectWeapone->isDefWeapone() ? kFightOffset : cam._weaponeOffset;
  const bool other_aim = aiming && aimed != offsetB;  // From the fists to a gun, in the middle of a fight.
  if (aiming == std::exchange(isOffsetUsed, aiming) && !other_aim && !actor_changed) return;
  setOffsetTime = nTime::GameThisFrame;
  offsetA = curOffset;
  offsetB = aiming ? aimed : control.ToCar() ? Vec3::kZero : cam.defPlayerCamOffset;
  fovy_a = curFovY;
  fovy_b = aiming ? cam._weaponeFovYAdd : 0;
}

void Cam::Offset::Update() {
  constexpr float kChangeMs = 1000;
  if (setOffsetTime < 0) return;
  const float done = (nTime::GameThisFrame - setOffsetTime) / kChangeMs;
  curOffset = Lerp(offsetA, offsetB, done);
  curFovY = Lerp(fovy_a, fovy_b, done);
  if (done >= 1) setOffsetTime = -1;
}

// ---- Other views

bool Cam::UpStaik() {
  if (!IsStatikCurSlot()) return false;
  world.SetPos(to_pos + to_rot * cur_slot()->pos);
  world.SetRot(to_rot * cur_slot()->rot);
  return true;
}

bool Cam::UpFreeze() {
  constexpr float kDriftShare = 0.5f, kRise = 0.025f;
  if (is_freeze && !is_init_freeze) {
    freeze_pos = world.GetPos();
    freeze_init_fov = last_set_tr.fov_y;
  }
  is_init_freeze = is_freeze;
  if (!is_freeze) return false;
  freeze_pos += Vec3::kUp * kRise - speed_vec * kDriftShare;
  speed_vec *= 0.99f;
  add_freeze_fov = DistanceBetween(freeze_pos, to_pos);
  freeze_quat = Quat::Looking(to_pos - world.GetPos());
  world.SetLocalTransform({.rot = freeze_quat, .pos = freeze_pos});
  last_use_freeze_time = nTime::GameThisFrame;
  return true;
}

void Cam::UpFreezeInterpolate() {
  constexpr float kReturnMs = 600;
  const float done = (nTime::GameThisFrame - last_use_freeze_time) / kReturnMs;
  if (done > 1) last_use_freeze_time = 0;
  world.SetPos(Lerp(freeze_pos, world.GetPos(), done));
  world.SetRot(Slerp(freeze_quat, world.GetRot(), done));
}

// ---- Finishing the pose

void Cam::UpFovY(Vec3 body_linear_vel, const CarControl* car) {
  constexpr float kNitroDegrees = 15, kDegreesPerSpeed = 0.8f, kZoomPerMetre = 0.3f, kMetresPerDegree = 0.01f;
  if (car) {
    // The view widens at once and narrows slowly.
    const float target = kNitroDegrees * car->cam_add_fov + kDegreesPerSpeed * body_linear_vel.Length();
    const float step = 0.9f * std::abs(target - cam_fov_y);
    cam_fov_y = MoveTowards(cam_fov_y, target, target > cam_fov_y ? step : step * 0.03f + 0.1f);
  } else {
    cam_fov_y = Max(0, cam_fov_y - 1);
  }

  if (is_freeze) {
    use_fovy = freeze_init_fov - kZoomPerMetre * add_freeze_fov;
  } else if (IsStatikCurSlot()) {
    use_fovy = cur_slot()->fovy + cam_fov_y / 2;
  } else if (cur_slot()) {
    use_fovy = cur_slot()->fovy + cam_fov_y + offset.curFovY;
    world.Translate(world.GetRot() * Vec3::kForward * ((cam_fov_y - cur_slot()->fovy) * kMetresPerDegree));
  }
}

void Cam::ApplyBlend(float set_blend_time, bool is_pos, bool is_rot) {
  blend = {last_set_tr.tr, last_set_tr.fov_y, is_pos, is_rot, nTime::GameThisFrame};
  blend_time = set_blend_time;
}

void Cam::ResetBlend() { blend_time = blend.time = 0; }

float Cam::BlendShareDone() const {
  if (blend.time <= kFloatEpsilon || !blend.is_rot || blend_time <= kFloatEpsilon) return 1;
  return Clamp01((nTime::GameThisFrame - blend.time) / blend_time);
}

void Cam::Blend(const Control& control) {
  if (blend.time <= kFloatEpsilon) return;
  const float done = (nTime::GameThisFrame - blend.time) / blend_time;
  if (!(done <= 1)) return ResetBlend();
  const nNode::mTr between = blend.tr.Blend(done, world.GetLocalTransform());
  if (blend.is_pos && !BlendSeesHim(between.pos, control)) return ResetBlend();
  if (blend.is_pos) world.SetPos(between.pos);
  if (blend.is_rot) world.SetRot(between.rot);
  use_fovy = Lerp(blend.fov_y, use_fovy, done);
}

std::optional<Vec3> Cam::BlendBlockedAt(Vec3 eye, const Control& control) const {
  const Ref<SceneObject> head = BoneOf(control, HumanBone::kHead);
  const Vec3 from = head      ? head->Position()
                    : car_box ? OnTheCar({car_box->Center().x, car_box->max.y, car_box->Center().z})
                              : root_node.GetPosW();
  const Vec3 out = eye - from;
  const float reach = out.Length();
  if (reach < kFloatEpsilon) return std::nullopt;
  // Over the car that he has got out of, the blend sees him as a driver sees a passer-by. Thrown out onto its bonnet,
  // he is seen from his side of it.
  const Control* beside = control.parent_control ? control.parent_control.Get()
                          : LyingBeside(control) ? nullptr
                                                 : BesideTheCarHeLeft(control);
  RayHit hit;
  if (!hPhysics::CamRayCast({from, out}, hit, reach + kBlendClearance, &control.Object(),
                            beside ? &beside->Object() : nullptr, LeavesFor(control)))
    return std::nullopt;
  return from + out * (Max(hit.distance - kBlendClearance, 0) / reach);
}

void Cam::KeepTheBlendOnHisSide(const Control& control) {
  // Looking past him from where the blend puts it, the pull-in can throw the eye through a wall or the ground behind
  // him. While a blend runs, the eye keeps to what can be seen from him.
  if (blend.time <= kFloatEpsilon || !blend.is_pos || IsStatikCurSlot() || !AvoidsScenery()) return;
  if (const std::optional<Vec3> short_of_it = BlendBlockedAt(world.GetPos(), control)) world.SetPos(*short_of_it);
}

bool Cam::BlendSeesHim(Vec3 eye, const Control& control) const {
  // A blend runs straight from the last pose to the new one. Having turned the view while he got out of a car, the
  // last pose can stand on the car's far side, and the straight way from it to his new view can go through the car,
  // or round a wall. Brought out in front of either, the eye would stand at his back and rise over him to look
  // straight down for a second. Once the eye would enter the car, or a wall stands between, the view cuts to his.
  if (IsStatikCurSlot() || !AvoidsScenery()) return true;
  if (BlendBlockedAt(eye, control)) return false;
  return !BesideTheCarHeLeft(control) ||
         !hPhysics::CamTouches(eye, hCamera::kNearPlane, &control.Object(), LeavesFor(control));
}

void Cam::RiseToSeeTheActor(const Control& control) {
  // Looking up from low behind the car, the view's line meets the car's plane high over its roof and passes over a
  // bush close to its tail, which hides the car whole; and coming in along that line would lift the car out of the
  // bottom of the picture. So the camera also looks at the car itself: when a bush or a low wall stands between, the
  // orbit rises over it, as if the view had been turned less far up, until the car is seen. Turning about the car,
  // the picture keeps the car where it was. On foot the view's line meets him at his chest and passes over a bush
  // behind him, which leaves him cut off at the waist: there it rises until his knees are seen. Over a car's roof close
  // behind him, no rise shows his knees, nor his hips: it rises until his chest is seen over the roof, rather than
  // coming in to his back and looking down on his head.
  // It rises over what is low: a wall that it cannot see over within a few steps pulls it in before the wall.
  constexpr float kHighest = 38, kMostRise = 20, kStep = 4, kEase = 0.5f;  // (degrees)
  constexpr float kRiseShare = 0.2f, kSinkShare = 0.05f;
  const Ref<SceneObject> left_knee = BoneOf(control, HumanBone::kLeftLowerLeg),
                         right_knee = BoneOf(control, HumanBone::kRightLowerLeg),
                         hips = BoneOf(control, HumanBone::kHips), chest = BoneOf(control, HumanBone::kChest);
  if ((!car_box && (!left_knee || !right_knee || !hips || !chest)) || IsStatikCurSlot() || !AvoidsScenery()) {
    seenRise = 0;
    return;
  }
  std::array<Vec3, 3> seen;
  size_t looked_for = 1;
  if (car_box) {
    seen[0] =
        OnTheCar({car_box->Center().x, Lerp(car_box->min.y, car_box->max.y, kCarSeenHeight), car_box->Center().z});
  } else {
    seen = {Lerp(left_knee->Position(), right_knee->Position(), 0.5f), hips->Position(), chest->Position()};
    looked_for = seen.size();
  }
  const Vec3 pivot = root_node.GetPosW(), eye = world.GetPos();
  const Quat rot = world.GetRot();
  const auto turn = [&](float degrees) { return rot * Quat::FromEuler(degrees, 0, 0) * rot.Inverse(); };
  // Only scenery and cars at rest count, such as one parked just behind the tail: bobbing over every car that drives
  // through the line would shake the picture in traffic. And what the eye stands in or against is for the pull-in,
  // which brings the camera out of it.
  constexpr float kAtTheEye = 0.5f;  // (m)
  constexpr float kAtRest = 0.5f;    // (m/s)
  // The sight is followed both ways: a ray from within leaves meets nothing of them, and a person stands against a
  // bush, or with his knees in it, as the eye can stand in a hedge.
  bool by_a_car = false;
  const auto blocked = [&](Vec3 from, Vec3 to) {
    RayHit hit;
    const Vec3 way = to - from;
    const bool met =
        hPhysics::CamRayCast({from, way}, hit, way.Length(), &control.Object(), nullptr, LeavesFor(control)) &&
        (!hit.body || hit.body->IsSleeping() || hit.body->Velocity().Length() < kAtRest);
    by_a_car = by_a_car || (met && hit.body);
    return met;
  };
  const auto hidden_from = [&](Vec3 from, Vec3 middle) {
    const Vec3 out = from - middle;
    const float length = out.Length();
    if (length <= kAtTheEye) return false;
    const Vec3 short_of_the_eye = middle + out * ((length - kAtTheEye) / length);
    return blocked(middle, short_of_the_eye) || blocked(short_of_the_eye, middle);
  };
  float most = Min(kHighest - last_pitch, kMostRise), wanted = 0;
  const auto look_for = [&](size_t from) {
    for (size_t i = from; i < looked_for && wanted <= 0 && hidden_from(eye, seen[i]); ++i) {
      // A step more than it takes, so that the car or his knees are seen over the top of the bush, not through its
      // edge.
      for (float rise = kStep; rise <= most; rise += kStep) {
        if (!hidden_from(pivot + turn(rise) * (eye - pivot), seen[i])) {
          wanted = Min(rise + kStep, most);
          break;
        }
      }
    }
  };
  look_for(0);
  // Out of his car after turning the view up in it, the orbit stands low on the car's far side, under the line over
  // its roof, and the view's own line passes over the car, so that nothing pulls it in: the picture was the car's
  // flank from its wing's height, and no sign of him. Over a car it rises as far as it takes to see his chest.
  if (wanted <= 0 && by_a_car && !car_box) {
    most = Max(kHighest - last_pitch, 0.f);
    look_for(looked_for - 1);
  }
  seenRise = nuBase::FloatStep(seenRise, wanted, kEase, wanted > seenRise ? kRiseShare : kSinkShare);
  if (seenRise <= 0) return;
  const Quat turned = turn(seenRise);
  world.SetPos(pivot + turned * (eye - pivot));
  world.SetRot(turned * rot);
}

std::optional<Cam::HeadInTheView> Cam::HisHeadInTheView(const Control& control) const {
  constexpr float kLowestHead = 0.7f;  // Of the picture's half height below its middle.
  if (IsStatikCurSlot()) return std::nullopt;
  const Ref<SceneObject> head = BoneOf(control, HumanBone::kHead);
  if (!head) return std::nullopt;
  return HeadInTheView{world.GetRot().Inverse() * (head->Position() - world.GetPos()),
                       kLowestHead * std::tan(use_fovy * kDegToRad / 2)};
}

void Cam::KeepHisHeadInThePicture(const Control& control) {
  // With a gun out the view stands over his shoulder and a step ahead of where it would be; looked down from there,
  // it looks past his feet, and he is out of the picture, only a shoulder at its edge. The eye backs off along the
  // ground until his head is in the lower part of the picture. It looks the same way, so a shot goes where it did.
  constexpr float kFarthest = 2;  // (m)
  const std::optional<HeadInTheView> head = HisHeadInTheView(control);
  if (!head) return;
  const Quat rot = world.GetRot();
  const Vec3 level = (rot * Vec3::kForward).WithY(0);
  if (level.Length() < kFloatEpsilon) return;
  const Vec3 back = rot.Inverse() * level.Normalized();
  // Backing off by d moves him by d along `back` in the view; his head is then as low as allowed.
  const float across = back.y + head->lowest * back.z, short_by = -head->lowest * head->seen.z - head->seen.y;
  if (across <= kFloatEpsilon || short_by <= 0) return;
  world.SetPos(world.GetPos() - level.Normalized() * Min(short_by / across, kFarthest));
}

void Cam::KeepHisHeadAboveTheBottom(const Control& control) {
  // With a wall at his back, the pull-in undoes the back-off above and brings the eye right over him: looked down or
  // up, his head is then under the picture's bottom edge. The view tips down until his head is just inside it. Over
  // his shoulder his head is beside the eye, and no tip brings it in: the view looks where the player turned it.
  constexpr float kSteepest = 40;  // (degrees)
  const std::optional<HeadInTheView> head = HisHeadInTheView(control);
  if (!head || limbsAsideShare > 0) return;
  const float below = std::atan2(-head->seen.y, head->seen.z) * kRadToDeg;
  const float lowest = std::atan(head->lowest) * kRadToDeg;
  if (below > lowest) TipDown(Min(below - lowest, kSteepest));
}

void Cam::KeepWellUnderTheCloth(const Control& control) {
  // Under a parasol on the beach the eye stands a hand's breadth under its canopy, which then fills the top of the
  // picture. Under cloth, a canopy or an awning, the eye comes down until the cloth is well over it, though not far
  // below his eyes: then only a strip of the canopy's far edge runs along the top of the picture.
  // Just outside the canopy's rim, the top of the near plane cuts into it: the cloth just ahead of the eye counts too.
  constexpr float kUnder = 0.9f;   // From the eye up to the cloth (m).
  constexpr float kAhead = 0.5f;   // (m)
  constexpr float kLowest = 0.1f;  // Below his head (m).
  constexpr float kStep = 0.02f, kDownShare = 0.2f, kUpShare = 0.1f;
  const Ref<SceneObject> head = IsStatikCurSlot() || !AvoidsScenery() ? nullptr : BoneOf(control, HumanBone::kHead);
  const Vec3 eye = world.GetPos(), ahead = (world.GetRot() * Vec3::kForward).WithY(0);
  float wanted = 0;
  for (const Vec3 from : {eye, eye + (ahead.Length() > kFloatEpsilon ? ahead.Normalized() * kAhead : Vec3::kZero)}) {
    if (RayHit hit; head &&
                    hPhysics::CamRayCast({from, Vec3::kUp}, hit, kUnder, &control.Object(), nullptr,
                                         hPhysics::Leaves::kPassThrough) &&
                    hit.collider && hit.collider->Object().Layer() == layers::kAwnings)
      wanted = Max(wanted, Min(kUnder - hit.distance, Max(eye.y - (head->Position().y - kLowest), 0)));
  }
  clothDrop = nuBase::FloatStep(clothDrop, wanted, kStep, wanted > clothDrop ? kDownShare : kUpShare);
  if (clothDrop <= kFloatEpsilon) return;
  // Not into the ground, or what he stands beside.
  float drop = clothDrop;
  if (RayHit hit; hPhysics::CamRayCast({eye, Vec3::kDown}, hit, drop + hCamera::kNearPlane, &control.Object(), nullptr,
                                       LeavesFor(control)))
    drop = Max(hit.distance - hCamera::kNearPlane, 0);
  world.SetPos(eye + Vec3::kDown * drop);
}

void Cam::KeepHisHeadBelowTheTop(const Control& control) {
  // Brought in before a trunk a metre or two behind him, the eye comes in along the view's line, which falls as it
  // comes: it ends under his eyes, a step from him, and the top of the picture cuts off his head. It rises until the
  // top of his head is inside the picture, looking the same way. Over his shoulder his head is beside the eye.
  constexpr float kCrown = 0.15f;   // From the head's bone to the top of his head (m).
  constexpr float kHighest = 0.8f;  // Of the picture's half height above its middle.
  constexpr float kMostRise = 1;    // (m)
  const std::optional<HeadInTheView> head = HisHeadInTheView(control);
  if (!head || limbsAsideShare > 0) return;
  const Quat rot = world.GetRot();
  const Vec3 crown = head->seen + rot.Inverse() * (Vec3::kUp * kCrown);
  const float highest = kHighest * std::tan(use_fovy * kDegToRad / 2);
  if (crown.z <= hCamera::kNearPlane || crown.y <= highest * crown.z) return;
  // Rising by d moves him by d down the view's up axis, and nearer or farther along its line.
  const Vec3 up = rot.Inverse() * Vec3::kUp;
  const float across = up.y - highest * up.z;
  if (across <= kFloatEpsilon) return;
  float rise = Min((crown.y - highest * crown.z) / across, kMostRise);
  // Not into a ceiling or a crown over him.
  const Vec3 eye = world.GetPos();
  if (RayHit hit; hPhysics::CamRayCast({eye, Vec3::kUp}, hit, rise + hCamera::kNearPlane, &control.Object(), nullptr,
                                       LeavesFor(control)))
    rise = Max(hit.distance - hCamera::kNearPlane, 0);
  world.SetPos(eye + Vec3::kUp * rise);
}

void Cam::TipDown(float degrees) {
  // Brought in over his head by a car close behind him, as when he steps out from between his car and one parked
  // alongside, the tips that bring his head into the picture would look down up to 89 degrees, onto his hair and the
  // roof. They stop at a slant: no tip takes the view further down than this, though the player can look down further
  // himself.
  constexpr float kSteepest = 35;  // Below the level (degrees).
  const float down = LooksDown(world.GetRot());
  const float tip = Min(degrees, Max(kSteepest - down, 0.f));
  if (tip > 0) world.SetRot(world.GetRot() * Quat::FromEuler(tip, 0, 0));
}

void Cam::KeepAboveTheCarsSill() {
  // Looking up swings the orbit down behind the car and then under the ground; pulled in along the view from there,
  // the camera would end up inside the car's tail. So it stays at sill height and only tilts further up.
  constexpr float kAboveTheSill = 0.4f;
  if (!car_box || IsStatikCurSlot()) return;
  const float lowest = car_pos.y + car_box->min.y + kAboveTheSill;
  if (const Vec3 pos = world.GetPos(); pos.y < lowest) world.SetPos(pos.WithY(lowest));
}

void Cam::KeepTheCarInThePicture() {
  // Looked up from behind the car, the orbit comes down to its sill and the view tilts on up: the picture would be sky
  // over a strip of its roof, or no car at all once a wall behind has pulled the camera in. The view tips down until
  // the whole car is in the picture, just above its bottom edge.
  constexpr float kLowest = 0.85f;  // Of the picture's half height, below its middle.
  // Getting out, he is what the picture is for: brought in to him by a car parked alongside, the eye would tip
  // down over the roof of his own car to take it in whole, with him at the picture's foot.
  if (!car_box || IsStatikCurSlot() || getting_out) return;
  const Quat rot = world.GetRot();
  const float lowest = std::atan(kLowest * std::tan(use_fovy * kDegToRad / 2)) * kRadToDeg;
  float below = -kInfinity;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at{corner & 1 ? car_box->max.x : car_box->min.x, corner & 2 ? car_box->max.y : car_box->min.y,
                  corner & 4 ? car_box->max.z : car_box->min.z};
    const Vec3 seen = rot.Inverse() * (OnTheCar(at) - world.GetPos());
    below = Max(below, std::atan2(-seen.y, seen.z) * kRadToDeg);
  }
  // Held against the tail by a wall, the eye would have to look straight down to take in the car's near corners, and
  // the picture would be the boot lid from above. It looks down no steeper than the view can be turned: then the tail's
  // foot may be below the picture, and the roof and the way past the car are in it.
  constexpr float kSteepest = 50;  // (degrees)
  // Going over to the car that he gets into, the eye starts behind him, against the car's tail or nose; tipped down
  // to take in the whole car from there, the picture would be the boot lid with his head cut off at its top. The car
  // comes into the picture as the blend carries the eye back from it, and the tip comes with it.
  const float tip = Min(below - lowest, kSteepest - LooksDown(rot)) * BlendShareDone();
  if (tip > 0) world.SetRot(rot * Quat::FromEuler(tip, 0, 0));
}

void Cam::KeepClearOfTheCarsTail(const Control& car) {
  // A wall just behind the car pulls the camera in up to the car's tail, and the picture would be its rear window
  // from a hand's breadth, or its inside. The nearer the camera comes to the car, the higher it stands, until it looks
  // over the roof; the slope keeps that rise as smooth as the pull-in.
  // Over the car, as a wall that the tail is backed against holds it, half a metre over the roof would fill the
  // picture with the rear window: there it stands high enough to see the road past the bonnet.
  constexpr float kClearance = 0.5f, kOverTheCar = 2.f, kRisePerMetreNearer = 1, kLeastUpright = 0.5f;
  if (!car_box || IsStatikCurSlot() || (car_rot * Vec3::kUp).y < kLeastUpright) return;
  const Vec3 eye = car_rot.Inverse() * (world.GetPos() - car_pos);
  const Vec2 footprint =
      eye.XZ() - Vec2{Clamp(eye.x, car_box->min.x, car_box->max.x), Clamp(eye.z, car_box->min.z, car_box->max.z)};
  const float lowest = car_box->max.y + Max(kOverTheCar - footprint.Length() * kRisePerMetreNearer,
                                            kClearance - Max(footprint.Length() - kClearance, 0) * kRisePerMetreNearer);
  if (eye.y >= lowest) return;
  const Vec3 from = world.GetPos(), to = OnTheCar(eye.WithY(lowest));
  // Not into a ceiling over the car.
  float rise = DistanceBetween(from, to);
  if (RayHit hit; hPhysics::CamRayCast({from, to - from}, hit, rise + kClearance, &car.Object(), nullptr))
    rise = Max(hit.distance - kClearance, 0);
  world.SetPos(Ray(from, to - from).At(rise));
}

void Cam::KeepOutOfHisLimbs(const Control& control) {
  // The camera does not see the person it follows, so a wall or a car close behind him would pull it into his back,
  // or, as he lies or gets up against it after a fall, into an arm. It rises until every limb is out of its picture.
  constexpr float kClearance = 0.5f, kStep = 0.05f, kHighest = 2;
  // Over his shoulder the eye may come nearer: a shoulder at the picture's edge is what a close view shows.
  constexpr float kShoulderClearance = 0.35f;
  // A rise up to this shows him from a little higher; a greater one would look down on his feet.
  constexpr float kLowRise = 0.5f;
  constexpr float kBodyReach = 1.2f;     // From the hips to a hand or a foot, stretched out.
  constexpr float kHeadClearance = 1.f;  // From the eye to his head, nearer than which it hides what lies ahead.
  const auto* person = dynamic_cast<const PlayerControl*>(&control);
  const float lastRise = std::exchange(limbsRise, 0.f);
  if (!person || !person->animator || IsStatikCurSlot()) return;
  if (const Ref<SceneObject> hips = person->animator->Bone(HumanBone::kHips);
      !hips || DistanceBetween(world.GetPos(), hips->Position()) > kBodyReach + kClearance)
    return;
  std::array<std::pair<Vec3, Vec3>, std::size(kLimbSegments)> limbs;
  for (size_t i = 0; i < limbs.size(); ++i) {
    const Ref<SceneObject> from = person->animator->Bone(kLimbSegments[i].first),
                           to = person->animator->Bone(kLimbSegments[i].second);
    if (!from || !to) return;
    limbs[i] = {from->Position(), to->Position()};
  }
  const auto clear = [&](Vec3 eye, float clearance) {
    return std::ranges::all_of(
        limbs, [&](const auto& limb) { return DistanceToSegment(eye, limb.first, limb.second) >= clearance; });
  };
  const Vec3 eye = world.GetPos();
  float rise = 0;
  while (rise < kHighest && !clear(eye + Vec3::kUp * rise, kClearance)) rise += kStep;
  // Looking up, any rise would tip the view down on him: the eye goes over his shoulder instead. So it does when a
  // wall or a van close behind him holds it within a metre of his head, which then fills the middle of the picture,
  // where the way ahead and his shots go.
  constexpr float kLookingAhead = 20;  // The most that the view looks down by, looking ahead past him (degrees).
  const float looks_down = LooksDown(cam_pos_node.GetRotW());
  const bool looking_up = looks_down < 0;
  const Ref<SceneObject> head = person->animator->Bone(HumanBone::kHead);
  const bool head_in_the_way =
      head && looks_down < kLookingAhead && DistanceBetween(eye, head->Position()) < kHeadClearance;
  if (ComeInOverHisShoulder(control, eye, rise <= (looking_up ? 0 : kLowRise) && !head_in_the_way,
                            [&](Vec3 at) { return clear(at, kShoulderClearance); })) {
    limbsRise = 0;
    return;
  }
  // It comes down a step a picture. A limb can stand elsewhere for a moment while a pose is being made (a fallen
  // body's bones hold the clip's pose until his ragdoll writes them), and dropping at once would put the eye in it.
  if (rise > 0 || lastRise > 0) rise = Max(rise, lastRise - kStep);
  if (rise <= 0) return;
  limbsRise = rise;
  // Not into a ceiling over him. Leaves give way: the low crown of a tree close behind him would otherwise hold the eye
  // inside his head, where the picture shows nothing of him.
  if (RayHit hit; hPhysics::CamRayCast({eye, Vec3::kUp}, hit, rise + hCamera::kNearPlane, &control.Object(), nullptr,
                                       hPhysics::Leaves::kPassThrough))
    rise = Max(hit.distance - hCamera::kNearPlane, 0);
  world.SetPos(eye + Vec3::kUp * rise);
  // Risen over him, the eye would look out over his head and show nothing of him: it tips down until his head is in
  // the lower part of the picture.
  constexpr float kHeadBelowTheMiddle = 20, kSteepest = 70;  // (degrees)
  if (!head) return;
  const Vec3 seen = world.GetRot().Inverse() * (head->Position() - world.GetPos());
  const float below = std::atan2(-seen.y, seen.z) * kRadToDeg;
  if (below > kHeadBelowTheMiddle) TipDown(Min(below - kHeadBelowTheMiddle, kSteepest));
}

void Cam::RiseOffHisHead(const Control& control) {
  // With his back to a wall, the pull-in brings the eye in over him; looked down from there, the picture is the top of
  // his head from a hand's breadth, and nothing else. Looking down, the eye rises until his head is as far below it as
  // the free view stands over a gun: then his shoulders and arms are seen round his head, and the ground about him.
  constexpr float kApart = 1.2f;  // From the eye to his head (m).
  constexpr float kFromDown = 15,
                  kFullDown = 35;  // How far the view looks down where it starts and is whole (degrees).
  // Brought in to his head, as a trunk just behind his shoulder brings it, the eye would rise straight over it and
  // look down on his hair, his face at the bottom of the picture. It stands back over him instead.
  constexpr float kRightOver = 0.3f;  // Along the ground from his head (m).
  const Ref<SceneObject> head = IsStatikCurSlot() || !AvoidsScenery() ? nullptr : BoneOf(control, HumanBone::kHead);
  if (!head) {
    standBackShare = 0;
    return;
  }
  const Vec3 eye = world.GetPos(), above = eye - head->Position();
  // With a car close behind him, or a wall, the eye comes in over its roof or along its face, and the view tips down
  // to find his head: stood back over him from there, it would look down 55 degrees or more, onto the roof. Across
  // his back it stands to either side of him, where a trunk does not: the view then counts as looking down only as
  // far as the player turned it.
  constexpr float kBehind = 2, kReach = 0.5f;  // Back from his chest, and to either side of it (m).
  const Ref<SceneObject> chest = BoneOf(control, HumanBone::kChest);
  const Vec3 back = (world.GetRot() * Vec3::kBack).WithY(0), right = (world.GetRot() * Vec3::kRight).WithY(0);
  const auto solid_behind = [&](float side) {
    RayHit hit;
    return hPhysics::CamRayCast({chest->Position() + right.Normalized() * side, back.Normalized()}, hit, kBehind,
                                &control.Object(), nullptr, hPhysics::Leaves::kPassThrough);
  };
  const bool across_his_back = chest && back.Length() > kFloatEpsilon && right.Length() > kFloatEpsilon &&
                               solid_behind(kReach) && solid_behind(-kReach);
  const float down =
      across_his_back ? Min(LooksDown(world.GetRot()), LooksDown(cam_pos_node.GetRotW())) : LooksDown(world.GetRot());
  const float apart = kApart * Clamp01((down - kFromDown) / (kFullDown - kFromDown));
  const float level = above.XZ().Length();
  const bool over_him = above.y > 0 && level < apart;
  // Pulled in within a metre of his head, and not over his shoulder, the eye sees little more than his head: looking
  // across a gap between two houses, where over his shoulder there is only the far wall to see, or turned to his face
  // as he faces a wall. Risen straight over his head, it sees nothing of him. It stands back over him instead, along
  // the gap or the wall.
  constexpr float kHeld = 1;  // From the eye to his head, along the ground (m).
  const bool held = limbsAsideShare <= 0 && above.y > -kRightOver &&
                    ((above.y > 0 && level < kRightOver) || (level < kHeld && rayCastOffset > kFloatEpsilon));
  // Once standing back, it keeps to it while the view would still come in over him, not only right over his head.
  const std::optional<Vec3> back_over_him = (over_him && (level < kRightOver || standBackShare >= 1)) || held
                                                ? WayBackOverHim(control, head->Position(), kApart)
                                                : std::nullopt;
  if (over_him && !back_over_him) {
    float rise = std::sqrt(Square(apart) - Square(level)) - above.y;
    // Not into a ceiling or a crown over him.
    if (RayHit hit; rise > 0 && hPhysics::CamRayCast({eye, Vec3::kUp}, hit, rise + hCamera::kNearPlane,
                                                     &control.Object(), nullptr, LeavesFor(control)))
      rise = Max(hit.distance - hCamera::kNearPlane, 0);
    if (rise > 0) world.SetPos(eye + Vec3::kUp * rise);
  }
  StandBackOverHim(control, head->Position(), kApart, back_over_him);
}

bool Cam::IsClearBackOverHim(const Control& control, Vec3 head, Vec3 at) const {
  const Vec3 out = at - head;
  RayHit hit;
  return !hPhysics::CamRayCast({head, out}, hit, out.Length() + hCamera::kNearPlane, &control.Object(), nullptr,
                               hPhysics::Leaves::kPassThrough) &&
         !hPhysics::CamTouches(at, hCamera::kNearPlane, &control.Object(), LeavesFor(control));
}

std::optional<Vec3> Cam::WayBackOverHim(const Control& control, Vec3 head, float apart) const {
  // Places up and back from his head, straight back from the view or turned a little to either side. The clear one
  // nearest to where the eye stood in the last picture is taken, so that turning the view, or a sway of his head, does
  // not throw it from one side of him to the other.
  constexpr std::array kUp{40.f, 55.f, 70.f};
  constexpr std::array kAside{0.f, 35.f, -35.f, 70.f, -70.f, 105.f, -105.f};  // (degrees)
  const Vec3 level = (world.GetRot() * Vec3::kBack).WithY(0);
  if (level.Length() < kFloatEpsilon) return std::nullopt;
  const Vec3 back = level.Normalized();
  const Vec3 reference = standBackShare > 0 ? standBackWay : (last_set_tr.tr.pos - head).Normalized();
  std::optional<Vec3> best;
  float nearest = -kInfinity;
  for (const float up : kUp) {
    for (const float aside : kAside) {
      const Vec3 way =
          Quat::FromEuler(0, aside, 0) * back * std::cos(up * kDegToRad) + Vec3::kUp * std::sin(up * kDegToRad);
      const float near = Dot(way, reference);
      if (near <= nearest || !IsClearBackOverHim(control, head, head + way * apart)) continue;
      best = way;
      nearest = near;
    }
  }
  return best;
}

void Cam::StandBackOverHim(const Control& control, Vec3 head, float apart, std::optional<Vec3> wanted) {
  // Set `apart` from his head and looking at him, with his head below the middle of the picture. It goes round him
  // from one place to the next, and back to the view that the rules before put it in, over several pictures: taken at
  // once, the eye jumped a metre or more, and the view turned by up to a right angle, from one picture to the next.
  constexpr float kHeadBelowTheMiddle = 15;  // (degrees)
  constexpr float kTurn = 6;                 // About his head, a picture (degrees).
  constexpr float kLeaveShare = 0.1f;        // Of the way back to the view before, a picture.
  constexpr float kFarthestAside = 105;      // From straight back from the view (degrees).
  if (wanted) {
    if (standBackShare <= 0) {
      standBackWay = *wanted;
    } else {
      const float angle = AngleBetween(standBackWay, *wanted);
      const Vec3 eased = angle > kTurn ? Slerp(standBackWay, *wanted, kTurn / angle).Normalized() : *wanted;
      // Where the way round is blocked, the eye stays where it stands while that is clear and not ahead of the view.
      const Vec3 back = (world.GetRot() * Vec3::kBack).WithY(0);
      const bool behind = AngleBetween(standBackWay.WithY(0), back) <= kFarthestAside;
      if (IsClearBackOverHim(control, head, head + eased * apart))
        standBackWay = eased;
      else if (!behind || !IsClearBackOverHim(control, head, head + standBackWay * apart))
        standBackWay = *wanted;
    }
    standBackShare = 1;
  } else {
    standBackShare = Max(standBackShare - kLeaveShare, 0);
  }
  if (standBackShare <= 0) return;
  const Vec3 at = head + standBackWay * apart;
  const Vec3 eye = Lerp(world.GetPos(), at, standBackShare);
  if (!wanted && !IsClearBackOverHim(control, head, eye)) {
    standBackShare = 0;
    return;
  }
  world.SetPos(eye);
  world.SetRot(
      Slerp(world.GetRot(), Quat::Looking(head - at) * Quat::FromEuler(-kHeadBelowTheMiddle, 0, 0), standBackShare));
}

bool Cam::ComeInOverHisShoulder(const Control& control, Vec3 eye, bool clear_where_it_is,
                                const std::function<bool(Vec3)>& clear_over_the_shoulder) {
  // Rising over him, the eye that a wall or a car holds close behind his back would look down on the pavement at his
  // feet, and the way ahead would be out of the picture. It comes down to the height of his eyes and over to his
  // shoulder instead, on the side of the view's offset or else the other, and looks on the way it looked. Only when
  // neither shoulder has room does it rise.
  constexpr float kAboveTheHead = 0.1f, kLeastAside = 0.3f, kMostAside = 0.8f, kStep = 0.05f;
  constexpr float kBackShare = 0.1f;                      // Of the way back to the orbit's place, a picture.
  constexpr float kStanding = 1.2f;                       // His head over his feet.
  constexpr float kWallBehind = 0.6f, kWallReach = 0.5f;  // Back from the eye, and to either side of it.
  const Ref<SceneObject> head = static_cast<const PlayerControl&>(control).animator->Bone(HumanBone::kHead);
  if (!head) return false;
  if (clear_where_it_is) {
    limbsAsideShare = Max(limbsAsideShare - kBackShare, 0);
    if (limbsAsideShare <= 0) return false;
    // Eased back, to where the orbit puts it now.
    world.SetPos(eye + limbsAside * limbsAsideShare);
    return true;
  }
  const Vec3 right = (world.GetRot() * Vec3::kRight).WithY(0).Normalized();
  const Vec3 back = (world.GetRot() * Vec3::kBack).WithY(0).Normalized();
  const Vec3 low = eye.WithY(head->Position().y + kAboveTheHead);
  // Only a man on his feet has a shoulder to look over, and only a wall, or a car's side, across his back leaves no
  // room behind it: past a trunk the view comes in straight behind him and keeps him in the middle of the picture.
  const auto solid_behind = [&](float side) {
    RayHit hit;
    return hPhysics::CamRayCast({low + right * side, back}, hit, kWallBehind, &control.Object(), nullptr,
                                LeavesFor(control));
  };
  if (head->Position().y - control.body_pos.y < kStanding || !solid_behind(kWallReach) || !solid_behind(-kWallReach)) {
    limbsAsideShare = 0;
    return false;
  }
  // Over his shoulder the picture is the way ahead of him. Looking across a gap between two houses, it is the far wall
  // a step away, and his head fills the rest of it; turned to look him in the face as he faces a wall, it is his face
  // from a hand's breadth. From over him he is seen whole.
  constexpr float kRoomAhead = 2.5f;      // From the eye (m).
  constexpr float kFacingTheEye = -0.5f;  // Cosine of the angle between his face and the view.
  const Vec3 facing = (control.body_rot * Vec3::kForward).WithY(0);
  if (RayHit hit; Dot(facing.Normalized(), -back) < kFacingTheEye ||
                  hPhysics::CamRayCast({low, -back}, hit, kRoomAhead, &control.Object(), nullptr, LeavesFor(control))) {
    limbsAsideShare = 0;
    return false;
  }
  const float first = offset.curOffset.x < 0 ? -1 : 1;
  for (const float side : {first, -first}) {
    float room = kMostAside;
    if (RayHit hit; hPhysics::CamRayCast({low, right * side}, hit, kMostAside + hCamera::kNearPlane, &control.Object(),
                                         nullptr, LeavesFor(control)))
      room = hit.distance - hCamera::kNearPlane;
    for (float aside = kLeastAside; aside <= room; aside += kStep) {
      const Vec3 at = BackAgainstTheWall(control, low + right * (side * aside), back);
      if (!clear_over_the_shoulder(at)) continue;
      limbsAside = at - eye;
      limbsAsideShare = 1;
      world.SetPos(at);
      return true;
    }
  }
  limbsAsideShare = 0;
  return false;
}

Vec3 Cam::BackAgainstTheWall(const Control& control, Vec3 at, Vec3 back) const {
  // Kept a near plane's length off the wall behind him, the eye over his shoulder stands level with his head when the
  // wall is a foot from his back, and the picture shows nothing of him. The picture begins ahead of the eye, which
  // looks away from the wall: the eye can stand back against it, where his head comes in at the picture's corner.
  constexpr float kAgainst = 0.02f, kFarthest = 0.5f;  // (m)
  RayHit hit;
  if (!hPhysics::CamRayCast({at, back}, hit, kFarthest, &control.Object(), nullptr, LeavesFor(control))) return at;
  const Vec3 backed = at + back * Max(hit.distance - kAgainst, 0);
  return IsNearPlaneClear(backed, world.GetRot(), control, kAgainst / 2) ? backed : at;
}

void Cam::RayCast(const Control& control) {
  constexpr float kStep = 0.07f, kPullInShare = 0.2f, kLetOutShare = 0.05f;
  sideOffsetKept = 1;
  const bool new_actor = std::exchange(pullInForNewActor, false);
  if (!AvoidsScenery()) return;
  // A view fixed to the car is kept off walls on its own line. Letting out a pull-in left from the orbit would
  // throw it metres ahead of the car for a moment after the switch.
  if (IsStatikCurSlot()) {
    rayCastOffset = 0;
    return;
  }
  const Ray sight(world.GetPos(), world.GetRot() * Vec3::kForward);
  const Plane actor_plane = Plane::Through(to_pos, sight.direction.WithY(0));
  float wanted = 0;
  const std::optional<float> to_actor = actor_plane.Hit(sight);
  if (to_actor) wanted = PullInToSee(sight, sight.At(*to_actor), control);
  // Set beside the actor, the view's own line passes by a post that stands between the camera and him. Only what
  // stands across the view counts there: coming nearer along the view never gets past a wall alongside him, and
  // would only throw the camera forward.
  constexpr float kAcrossTheView = 0.5f;
  const Ray centre(sight.origin - world.GetRot() * offset.curOffset, sight.direction);
  if (const auto to_middle = actor_plane.Hit(centre); to_middle && offset.curOffset != Vec3::kZero)
    wanted = Max(wanted, PullInToSee(sight, centre.At(*to_middle), control, kAcrossTheView));
  wanted = Max(wanted, PullInToSeeTheCarsSides(sight, control));
  if (to_actor && wanted > 0 && offset.curOffset.x != 0)
    wanted = ComeInPastWhatLiesAhead(sight, *to_actor, wanted, control);
  // The pull-in that the actor followed before asked for belongs to where its view stood. A car's chase view beside
  // one parked alongside comes in metres; let out from there once he has got out, the eye would sweep from past him
  // through his own car, its roof and dashboard, back to his view. A new actor's view takes its own at once.
  if (new_actor) rayCastOffset = wanted;
  // Eased in, the camera would show a few pictures from inside a crown or a wall that it has swung into, or from
  // inside a car that it passes through on its way in, as the chase view does past one parked alongside.
  const auto inside = [&] {
    return wanted > rayCastOffset &&
           hPhysics::CamTouches(sight.At(rayCastOffset), hCamera::kNearPlane, &control.Object(), LeavesFor(control));
  };
  if (inside()) rayCastOffset = wanted;
  rayCastOffset = nuBase::FloatStep(rayCastOffset, wanted, kStep, wanted > rayCastOffset ? kPullInShare : kLetOutShare);
  if (inside()) rayCastOffset = wanted;
  // The sideways offset sets him a little off the middle of the picture. Kept whole as the camera comes in close
  // before a trunk behind him, it would put him out of the picture's side: it shrinks with the distance left, so the
  // camera comes in along the line from its free place to him, and he keeps his place in the picture.
  if (to_actor && *to_actor > kFloatEpsilon) sideOffsetKept = 1 - Clamp01(rayCastOffset / *to_actor);
  world.SetPos(sight.At(rayCastOffset) - world.GetRot() * Vec3{offset.curOffset.x * (1 - sideOffsetKept), 0, 0});
}

float Cam::PullInToSeeTheCarsSides(const Ray& sight, const Control& control) {
  // The view's line runs down the middle of the car, and a lamp post a hand's breadth beside it, between the camera
  // and the car, goes by unseen while it hides a third of the car; so does a wall's corner. The sight to each side of
  // the car is followed too, one side a step, each keeping what it last asked for: the pull-in eases in over several
  // steps in any case.
  constexpr float kSide = 0.1f;  // Of the box's width, in from either side.
  if (!car_box) {
    sidesPullIn = {};
    return 0;
  }
  sideLookedAt = 1 - sideLookedAt;
  const Vec3 side{Lerp(car_box->min.x, car_box->max.x, sideLookedAt ? 1 - kSide : kSide),
                  Lerp(car_box->min.y, car_box->max.y, kCarSeenHeight), car_box->Center().z};
  sidesPullIn[sideLookedAt] = PullInToSee(sight, OnTheCar(side), control);
  return Max(sidesPullIn[0], sidesPullIn[1]);
}

void Cam::RiseOverPeopleAtTheEye(const Control& control) {
  // The chase view stands in the road beside or behind the car, where people walk: a driver pulled out of it heads
  // for the pavement, and a step from the eye he would fill the picture. The view's line passes over his head, so
  // nothing of him is met on it, and coming in past him would put the eye against the car. The camera rises over
  // whoever comes near it, until he is below the picture, and comes down once he has walked on. People are few, and
  // this is a distance to each; only a rise casts, once, for a ceiling.
  constexpr float kReach = 2.5f, kEase = 1;  // From the eye to his middle, along the ground (m).
  constexpr float kTallest = 1.9f, kOverHim = 1.3f;
  constexpr float kRiseShare = 0.25f, kSinkShare = 0.04f, kStep = 0.02f;
  float wanted = 0;
  if (car_box && !IsStatikCurSlot() && AvoidsScenery()) {
    const Vec3 eye = world.GetPos();
    for (const Ref<Control>& actor : Control::controls) {
      if (!actor || actor == &control || actor->parent_control) continue;
      const float apart = DistanceBetween(actor->body_pos.XZ(), eye.XZ());
      if (apart >= kReach || !dynamic_cast<const PlayerControl*>(actor.Get())) continue;
      const float over = actor->body_pos.y + kTallest + kOverHim - eye.y;
      wanted = Max(wanted, over * Clamp01((kReach - apart) / kEase));
    }
  }
  peopleRise = nuBase::FloatStep(peopleRise, wanted, kStep, wanted > peopleRise ? kRiseShare : kSinkShare);
  if (peopleRise <= kFloatEpsilon) return;
  const Vec3 eye = world.GetPos();
  float rise = peopleRise;
  if (RayHit hit; hPhysics::CamRayCast({eye, Vec3::kUp}, hit, rise + hCamera::kNearPlane, &control.Object(), nullptr,
                                       hPhysics::Leaves::kPassThrough))
    rise = Max(hit.distance - hCamera::kNearPlane, 0);
  world.SetPos(eye + Vec3::kUp * rise);
}

float Cam::ComeInPastWhatLiesAhead(const Ray& sight, float to_actor, float wanted, const Control& control) const {
  // Coming in along the line to him, the camera leaves the view's line, past which it came in. A trunk beside him can
  // then still stand just ahead of the eye, in the middle of the picture, where the shots go: the camera comes in
  // further, until the view is clear as far as him. Where it never is, it keeps to what the view's line asked.
  constexpr int kPlaces = 10;
  const SceneObject* vehicle = control.parent_control ? &control.parent_control->Object() : nullptr;
  const Vec3 aside = world.GetRot() * Vec3{offset.curOffset.x, 0, 0};
  const float step = to_actor / kPlaces;
  for (float along = wanted; along < to_actor; along += step) {
    const Vec3 eye = sight.At(along) - aside * (along / to_actor);
    if (RayHit hit; !hPhysics::CamRayCast({eye, sight.direction}, hit, to_actor - along, &control.Object(), vehicle,
                                          LeavesFor(control)))
      return along;
  }
  return wanted;
}

void Cam::KeepTheNearPlaneClear(const Control& control) {
  // Set beside the player, the camera can stand just behind the corner of a car or wall that he stands next to: the
  // pull-in along the view never sees it, as the view's line runs past or starts inside it, and the picture would
  // begin inside it. The camera then gives up as much of its sideways offset as it takes to cut into nothing.
  constexpr float kStep = 0.07f, kTakeBackShare = 0.2f, kGiveBackShare = 0.05f;
  if (IsStatikCurSlot() || std::abs(offset.curOffset.x) < kFloatEpsilon || !AvoidsScenery()) {
    sideOffsetDropped = 0;
    return;
  }
  const Vec3 eye = world.GetPos(), aside = world.GetRot() * Vec3{offset.curOffset.x * sideOffsetKept, 0, 0};
  float wanted = 0;
  if (!IsNearPlaneClear(eye, world.GetRot(), control, hCamera::kNearPlane)) {
    wanted = IsNearPlaneClear(eye - aside / 2, world.GetRot(), control, hCamera::kNearPlane) ? 0.5f : 1;
  }
  sideOffsetDropped =
      nuBase::FloatStep(sideOffsetDropped, wanted, kStep, wanted > sideOffsetDropped ? kTakeBackShare : kGiveBackShare);
  if (sideOffsetDropped <= kFloatEpsilon) return;
  // The offset put the eye in the wall beside him, where every look of the pull-in began and saw nothing. Out of the
  // wall, what hangs from it can stand between: walking under a row of awnings, the eye would come out over the cloth
  // and look down through it. It comes in towards his head until the cloth is behind it.
  Vec3 moved = eye - aside * sideOffsetDropped;
  if (const Ref<SceneObject> head = BoneOf(control, HumanBone::kHead)) {
    const Vec3 out = moved - head->Position();
    const float reach = out.Length();
    if (RayHit hit;
        reach > kFloatEpsilon && hPhysics::CamRayCast({head->Position(), out}, hit, reach + hCamera::kNearPlane,
                                                      &control.Object(), nullptr, LeavesFor(control)))
      moved = head->Position() + out * (Max(hit.distance - hCamera::kNearPlane, 0) / reach);
  }
  world.SetPos(moved);
}

bool Cam::IsNearPlaneClear(Vec3 eye, Quat rot, const Control& control, float room) const {
  constexpr float kWidest = 16.f / 9;
  constexpr float near = hCamera::kNearPlane;
  const float half_height = near * std::tan(use_fovy * kDegToRad / 2), half_width = half_height * kWidest;
  const SceneObject* vehicle = control.parent_control ? &control.parent_control->Object() : nullptr;
  // A ray from within a wall meets nothing of it: in an alley narrower than the offset the eye would be inside one.
  if (hPhysics::CamTouches(eye, room, &control.Object(), LeavesFor(control))) return false;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
    const Vec3 reach = rot * Vec3{corner.x * half_width, corner.y * half_height, near};
    const Ray ray(eye, reach.Normalized());
    if (RayHit hit; hPhysics::CamRayCast(ray, hit, reach.Length(), &control.Object(), vehicle, LeavesFor(control)) ||
                    hPhysics::CamRayCastCarBoxes(ray, reach.Length(), &control.Object(), vehicle))
      return false;
  }
  return true;
}

void Cam::KeepTheFixedViewOffWalls(const Control& control) {
  // A view fixed to a car stands at its windscreen or just past its bumper. Pressed against a wall, the picture would
  // begin inside the wall and show the building from within: so the view draws back along its line from the middle
  // of the car until its near plane, at any field of view it takes, stays clear of every wall.
  constexpr float kClearance = 0.4f, kStepBack = 0.1f;
  if (!IsStatikCurSlot() || !AvoidsScenery()) return;
  const Vec3 middle = to_pos + to_rot * Vec3{0, cur_slot()->pos.y, 0};
  const Vec3 out = world.GetPos() - middle;
  const float reach = out.Length();
  if (reach < kFloatEpsilon) return;
  const Ray line(middle, out / reach);
  float kept = reach;
  constexpr auto kLeaves = hPhysics::Leaves::kPassThrough;
  if (RayHit hit; hPhysics::CamRayCast(line, hit, reach + kClearance, &control.Object(), nullptr, kLeaves))
    kept = Max(hit.distance - kClearance, 0);
  // A wall beside the line, met at a slant, can still come nearer than the clearance.
  while (kept > 0 && hPhysics::CamTouches(line.At(kept), kClearance, &control.Object(), kLeaves))
    kept = Max(kept - kStepBack, 0);
  world.SetPos(line.At(kept));
}

const Control* Cam::LyingBeside(const Control& control) const {
  const auto* person = dynamic_cast<const PlayerControl*>(&control);
  return leftCar && person && person->ragdoll && person->ragdoll->isUsed() ? leftCar.Get() : nullptr;
}

const Control* Cam::BesideTheCarHeLeft(const Control& control) const {
  return blend.time > kFloatEpsilon && leftCar ? leftCar.Get() : LyingBeside(control);
}

bool Cam::AvoidsScenery() {
  // A phone at the two lowest presets spares itself every look for what stands in the way, and lets the view pass
  // through walls.
  return !Platform::isWorkOnBattarey() || SettingsQuality::type > SettingsQuality::Types::Fast;
}

float Cam::PullInToSee(const Ray& sight, Vec3 seen, const Control& control, float least_facing) const {
  constexpr float kMargin = 0.5f;
  const Vec3 back = sight.origin - seen;
  // Thrown through the windscreen, he lies on the bonnet or against what the car hit; met on the view's line, the car
  // would bring the eye in over him, where the picture is the wall he lies against. The view looks over the car, as
  // it did while he drove it; unless the eye stands in the car, as it can when he lies beside it. So it does while
  // the view goes over to him from the car's far side, having been turned as he got out: come in before the car,
  // the eye would stand at his back and rise over him to look straight down.
  const Control* beside = control.parent_control ? control.parent_control.Get() : BesideTheCarHeLeft(control);
  if (beside && beside != control.parent_control &&
      hPhysics::CamTouches(sight.origin, hCamera::kNearPlane, &control.Object(), LeavesFor(control)))
    beside = nullptr;
  const SceneObject* vehicle = beside ? &beside->Object() : nullptr;
  RayHit hit;
  if (!hPhysics::CamRayCast({seen, back}, hit, back.Length() + kMargin, &control.Object(), vehicle, LeavesFor(control)))
    return 0;
  // A car's chase view passes a lamp post or a thin trunk, which hides a slice of the car for a moment: come in
  // before it, the view would stand a step behind the tail, all boot, or look at the road with the car out of the
  // picture, and would jump in and out again at every post that it swept past at a junction.
  constexpr float kThinnest = 0.2f;  // The radius of the widest post that it passes (m).
  for (int posts = 0; car_box && posts < 2; ++posts) {
    const Ref<CapsuleCollider> post = hit.collider.As<CapsuleCollider>();
    if (!post || post->Radius() > kThinnest || hit.body) break;
    const Vec3 beyond = hit.point + back.Normalized() * (2 * post->Radius() + 0.05f);
    const float left = back.Length() + kMargin - DistanceBetween(seen, beyond);
    if (left <= 0 || !hPhysics::CamRayCast({beyond, back}, hit, left, &control.Object(), vehicle, LeavesFor(control)))
      return 0;
  }
  if (Dot(hit.normal, sight.direction) < least_facing) return 0;
  // The flatter the view meets the wall, the farther the camera keeps from it.
  const float clearance = 1 - std::abs(Dot(hit.normal, sight.direction));
  return std::abs(
      Dot(hit.point + OffsetManager::globalAdd + sight.direction * clearance - sight.origin, sight.direction));
}

}  // namespace kestro
