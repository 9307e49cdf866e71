/*
 * Puts the view at the eyes of the character the user controls, on foot or seated in a vehicle.
 * Apply runs in the physics step, remembers the actor and smooths its spin and braking;
 * LateUpdateManual then finds the character, follows changes of his ragdoll, composes the rotation
 * and poses the source camera. Until Apply has supplied an actor, LateUpdateManual does nothing,
 * and turn ignores input until a head has been found.
 */
#include "game/actors/camera/CamFirstPerson.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/hVR.h"
#include "game/character/PlayerControl.h"
#include "game/character/look/PlayerHead.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/time/nTime.h"
#include "game/ui/hud/GameUI.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/world/environment/WeatherManager.h"

namespace kestro {

namespace {

/// One who looks down cranes his neck, or he would look into his own collar.
Vec3 Craning(Quat view) {
  constexpr float kMost = 0.26f;  // m.
  const Vec3 sight = view * Vec3::kForward;
  // Looking 30 degrees down gives 0.13 m; level or upward sight gives none.
  return sight.WithY(0).Normalized() * (kMost * Clamp01(-sight.y));
}

}  // namespace

void CamFirstPerson::WhenCreated() {
  pitchNode.SetParentNode(&rootNode);
  cam = Object().Get<Cam>();
  SetEnabled(false);
}

void CamFirstPerson::WhenDisabled() {
  // Undoes the hiding that LateUpdateManual repeats each time it places the view.
  if (head) head->SetVisibleHead(true);
  if (GameUI::me) nHelp::ResetLocal(cam->engineCam->Object());
  CheckObjects();
}

void CamFirstPerson::CheckObjects() {
  for (const Ref<Control>& actor : Control::controls) {
    const CarControl* car = actor->ToCar();
    if (!car) continue;
    for (const Ref<CarWindow>& window : car->windows) {
      if (window) window->CheckCameraInside();
    }
  }
  WeatherManager::CheckFlareEnabled();
}

void CamFirstPerson::Apply(Control& control) {
  const bool on_foot = dynamic_cast<PlayerControl*>(&control);
  if (lastControl != &control) {
    lastControl = control;
    isInside = !on_foot;
    if (on_foot) {
      SetYaw(yaw + YawFromRot());
    } else {
      Swith();
      yaw = 0;
    }
  }
  lastAngular = Slerp(lastAngular, control.body_angularW, 0.1f);
  // A leaky sum of lost speed, so it must read lastVel before the next line overwrites it. Losing
  // a steady 0.5 a step settles at 0.575: (0.575 + 0.05) * 0.92.
  velocity = (velocity - (control.body_linear - lastVel) * 0.1f) * 0.92f;
  lastVel = control.body_linear;
  curOffset.z = Clamp01(velocity.z);
  useFpQ = on_foot ? control.body_rot : Slerp(useFpQ, control.body_rot, 0.05f);
}

void CamFirstPerson::turn(float addSpeedYaw, float speedPitch) {
  constexpr float kDegreesPerUnit = 0.15f, kMaxPitch = 70, kMaxSeatedYaw = 120;
  // FindCharacter sets player and head together, so testing head covers both.
  if (!head || wasRagdolled) return;
  pitch = Clamp(pitch + kDegreesPerUnit * speedPitch, -kMaxPitch, kMaxPitch);
  yaw += kDegreesPerUnit * addSpeedYaw;
  // On foot ViewRotation takes its heading from the body, so this is what turns the view; yaw
  // enters there only in a vehicle.
  player->body->SetRotation(player->body->Rotation() * Quat::FromEuler(0, kDegreesPerUnit * addSpeedYaw, 0));
  player->CurDirByBodyRot();
  if (isInside) yaw = Clamp(yaw, -kMaxSeatedYaw, kMaxSeatedYaw);
}

float CamFirstPerson::YawFromRot() const {
  return head ? SignedAngle(Vec3::kForward, head->headTr->Forward().WithY(0), Vec3::kUp) : 0;
}

void CamFirstPerson::SetYaw(float set) {
  yaw = set;
  cam_rot = Quat::FromEuler(0, set, 0);
}

void CamFirstPerson::Swith() {
  timeSwith = nTime::GameThisFrame;
  swithQuat = cam_rot;
}

void CamFirstPerson::LateUpdateManual() {
  constexpr float kShakeShare = 0.6f;
  constexpr Vec3 kEyesAboveHead{0, 0.07f, 0}, kEyesAboveFeet{0, 1.7f, 0};
  if (!FindCharacter()) return;
  // Comes before ViewRotation, which chooses its source of rotation by wasRagdolled.
  CheckRagdoll();
  Camera& source = *cam->currentForPlayer->engineCam;
  const Vec3 head_position = head->headTr->Position();
  if (hVR::isVrNoVirtualScreen()) {
    source.Object().SetPose(player->parent_control ? head_position + head->GetRotationForCam() * kEyesAboveHead
                                                   : player->body_pos + kEyesAboveFeet,
                            useFpQ);
  } else {
    const Quat rotation = ViewRotation();
    const Vec3 eyes = head_position + (player->parent_control ? Vec3::kZero : Craning(rotation));
    source.Object().SetPose(eyes + rotation * Vec3{cam->jolt_random.x, cam->jolt_random.y} * kShakeShare, rotation);
  }
  hCamera::SetFovY_CheckVR(source, 60, true);
  head->SetVisibleHead(false);
}

bool CamFirstPerson::FindCharacter() {
  if (!lastControl) return false;
  Ref<PlayerControl> character = lastControl.As<PlayerControl>();
  // In a vehicle the cast above yields null, and the first occupant with user input is taken.
  for (const Ref<Control>& seated : lastControl->child_controls) {
    if (!character && seated && seated->isInputFromUser()) character = seated.As<PlayerControl>();
  }
  if (character && character != player) {
    player = character;
    head = player->Object().GetOrAdd<PlayerHead>();
  }
  return !!character;
}

void CamFirstPerson::CheckRagdoll() {
  // Acts only when the state flips: a fall eases away from the last stored heading, and recovery
  // takes the head's heading at once.
  if (player->ragdoll->isUsed() == wasRagdolled) return;
  wasRagdolled = !wasRagdolled;
  if (!wasRagdolled) return SetYaw(YawFromRot());
  yaw = 0;
  Swith();
}

Quat CamFirstPerson::ViewRotation() {
  constexpr float kSwayDegreesPerSpin = -6, kLeanDegrees = 30, kEaseMs = 600;
  rootNode.SetRot(player->body->Rotation());
  pitchNode.SetRot(Quat::FromEuler(pitch, 0, 0));
  if (player->parent_control) {
    // Yaw here is relative to the vehicle; a braking lean of 0.5 adds 15 degrees of pitch.
    rootNode.SetRot(rootNode.GetRot() *
                    Quat::FromEuler(lastAngular * kSwayDegreesPerSpin + Vec3{kLeanDegrees * curOffset.z, yaw, 0}));
  }
  // pitchNode hangs from rootNode, so its world rotation is read after both are set.
  const Quat view = wasRagdolled && !player->parent_control ? head->GetRotationForCam() : pitchNode.GetRotW();
  const float eased = (nTime::GameThisFrame - timeSwith) / kEaseMs;
  // 150 ms into the ease the share is 0.25; from 600 ms on, clearing the start makes the next line
  // return the plain view.
  if (eased >= 1) timeSwith = 0;
  return timeSwith > 0 ? Slerp(swithQuat, view, eased) : view;
}

}  // namespace kestro
