#pragma once

#include "game/core/pools/CachObj.h"
#include "game/vehicles/damage/RotateOverPivot.h"

namespace kestro {

class Animator;
class AudioSource;

/// An animated rig that lends the motion of its door bone to a real door.
class CarDoorAnim : public Component {
 public:
  Ref<SceneObject> door;  ///< The rig's bone.
  Ref<AudioSource> openSound, closeSound;

  RotateOverPivot rot;
  Ref<SceneObject> initCar, initDoor;  ///< What the rig is bound to.
  Ref<Animator> animator;
  Transient<CachObj::Item*> cachItem = nullptr;  ///< For a rig from the pool.

  /// `pos` is the hinge, in the car's frame.
  void Init(Vec3 pos, SceneObject& setDoor, SceneObject& car, bool isEnter);
  /// Lets go of the door.
  void CanDisable();
  void OpenDoor();
  void CloseDoor();

  void WhenCreated() override;
  void FrameStep() override;

 private:
  void SetMotion(bool entering, bool exiting);
};

}  // namespace kestro
