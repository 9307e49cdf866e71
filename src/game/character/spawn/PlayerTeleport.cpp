/*
 * Carries an actor to this object's pose and keeps it there while the world streams in around a
 * temporary camera. Each frame goes through the same gates in order: find the actor, take it out
 * of its car if asked, wait for the black screen, create the camera, pin the body, ask the
 * streamers. A gate that is not passed ends the frame's work, and the next frame tries again from
 * the top.
 */
#include "game/character/spawn/PlayerTeleport.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/actors/Control.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/input/InputControl.h"
#include "game/core/help/nHelp.h"
#include "game/startup/FadeUI.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLoader.h"

namespace kestro {

namespace {

bool HasWorldLoaded() {
  if (GroundLoader::me) {
    // Called on each poll, before the loaded flag is read. A scene without a ground or map
    // streamer counts that part as loaded.
    GroundLoader::me->CamWasMovedFar();
    if (!GroundLoader::isAllLoaded) return false;
  }
  return !MapProLoader::me ||
         (MapProLoader::skipUpdatesAfterCamMove_InstanciateBug < 0 && MapProLoader::canControlsLoad());
}

}  // namespace

PlayerTeleport& PlayerTeleport::CreatGo(std::string name) {
  return SceneObject::Create(std::move(name)).Add<PlayerTeleport>();
}

void PlayerTeleport::Init(bool setNeedAutoFade, bool isClearParentControl, Control* setControl) {
  autoFade = setNeedAutoFade;
  isClearParent = isClearParentControl;
  control = setControl;
  if (autoFade) fade_ = Object().Add<FadeUI::RequaredFade>();
  // Makes the first attempt at once instead of waiting for the next frame.
  FrameStep();
}

void PlayerTeleport::FrameStep() {
  if (isFinished) return;
  if (const Ref<InputControl> user = InputControl::GetFirstUser(); user && !control) control = user->current;
  if (!control) return;
  if (isClearParent && control->parent_control) control->SetParentControl(nullptr);
  if (autoFade && FadeUI::fadeState != FadeUI::FadeState::Faded) return;
  // The streamers learn of the new camera only in the next frame, and until then they answer for the old place.
  const bool camera_is_new = !cam;
  if (camera_is_new && !CreateLoadCamera()) return;
  HoldActor();
  if (!HasWorldLoaded() || camera_is_new) return;
  SetEnabled(false);
  isFinished = true;
  RemoveData();
}

bool PlayerTeleport::CreateLoadCamera() {
  constexpr Vec3 kCameraOffset{0, 2, 2};
  try {
    cam = CamCurrent::CreateCamForLoad(nullptr, Object().Position() + kCameraOffset, Quat::kIdentity);
    cam->engineCam->Object().LookAt(Object().Position());
    return true;
  } catch (const std::exception& error) {
    LogError("Expection {}", error.what());
    return false;
  }
}

void PlayerTeleport::HoldActor() {
  // An actor still sitting in a car is moved by moving the car. Since this repeats each frame
  // until the end, the body cannot fall through ground that has yet to load.
  Control& moved = control->parent_control ? *control->parent_control : *control;
  nHelp::SetPosRotFrom(moved.body->Object(), Object());
  nHelp::ResetForces(*moved.body);
  moved.UpBodyInfo();
}

// Runs on arrival and again on destruction, which may come before there is a camera; without
// autoFade there is no fade either.
void PlayerTeleport::RemoveData() {
  if (fade_) fade_->Destroy();
  if (cam) cam->Object().Destroy();
}

}  // namespace kestro
