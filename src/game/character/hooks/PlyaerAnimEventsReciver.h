#pragma once

#include "engine/animation/StateHook.h"
#include "engine/scene/Component.h"

namespace kestro {

class PlayerControl;

/// On the animator's object: takes the events of its clips, and names the bones that weapons need.
class PlyaerAnimEventsReciver : public Component, public AnimationEventReceiver {
 public:
  Ref<PlayerControl> player;
  Ref<SceneObject> hips, spine, Chest, rHand, lHand, rArm, lArm, rShoulder, lShoulder, head;

  /// Prepares a template: finds the character and the bones.
  void InitInEditor();

  /// Any event but "AnimEvent_Shot" and "AnimEvent_Player_ToRagdoll" is ignored.
  void WhenAnimationEvent(std::string_view name) override;
};

}  // namespace kestro
