/*
 * Plays the getting in or out at a car, and turns the car's real door along with the animated one.
 * `Init` binds the car and door, `FrameStep` follows them, and `CanDisable` lets go.
 */
#include "game/vehicles/damage/CarDoorAnim.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace kestro {

void CarDoorAnim::WhenCreated() { animator = Object().Get<Animator>(); }

void CarDoorAnim::Init(Vec3 pos, SceneObject& setDoor, SceneObject& car, bool isEnter) {
  initCar = car;
  initDoor = setDoor;
  rot.Init(setDoor, car, pos);
  SetMotion(isEnter, !isEnter);
}

void CarDoorAnim::CanDisable() {
  SetMotion(false, false);
  if (cachItem) cachItem->ReturnToCach();
  // The door goes back to its first pose before `rot.Reset()`, while `rot` still holds that pose.
  if (initDoor) initDoor->SetLocalPose(rot.initPos, rot.initRot);
  initCar = initDoor = nullptr;
  rot.Reset();
}

void CarDoorAnim::SetMotion(bool entering, bool exiting) {
  animator->SetBool("isEnter", entering);
  animator->SetBool("isExit", exiting);
}

void CarDoorAnim::OpenDoor() { openSound->Play(); }
void CarDoorAnim::CloseDoor() { closeSound->Play(); }

void CarDoorAnim::FrameStep() {
  // Frames before `Init` or after `CanDisable` have nothing to follow.
  if (!initCar || !initDoor) return;
  Object().SetPosition(initCar->Position());
  rot.SetLocalRotation(door->LocalRotation());
}

}  // namespace kestro
