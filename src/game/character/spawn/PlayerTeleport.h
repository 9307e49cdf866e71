#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kestro {

class CamCurrent;
class Control;

/// Moves an actor, or the car that it sits in, to this object's pose, and holds it there until the world has loaded.
/// Whoever creates it destroys it.
class PlayerTeleport : public Component {
 public:
  static PlayerTeleport& CreatGo(std::string name);

  /// Starts, once the object has been placed. Without `setControl` it moves the local player.
  void Init(bool setNeedAutoFade, bool isClearParentControl, Control* setControl);
  bool WasFinish() const { return isFinished; }
  /// Lets go of the fade and of the camera that the world loads around.
  void RemoveData();

  void FrameStep() override;
  void WhenDestroyed() override { RemoveData(); }

 private:
  bool CreateLoadCamera();
  void HoldActor();

  Ref<CamCurrent> cam;
  Ref<Control> control;
  Ref<Component> fade_;  ///< Holds the screen black.
  bool autoFade = false;
  bool isFinished = false;
  bool isClearParent = false;  ///< Takes the actor out of its car first.
};

}  // namespace kestro
