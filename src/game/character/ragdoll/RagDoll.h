#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class NetRagDollSync;
class PlayerControl;
class RagDoll_Bone;
class RigidBody;

/// The physical ragdoll: jointed bodies whose pose is copied onto a fallen character in each frame.
class RagDoll : public Component {
 public:
  Ref<RagDoll_Bone> rootBodyParts;
  float time_when_ragdolled = 0;  ///< Game time (ms).
  Ref<NetRagDollSync> netSync;    ///< Only on a server.

  /// Takes the character's pose and velocity, and comes to life.
  void Init(PlayerControl& player);
  Ref<RigidBody> RootBody() const;

  void PhysicsStep() override;
  void FrameStep() override;
  void WhenDestroyed() override;

 private:
  static void LetGoWithTheHands(PlayerControl& player);

  int slow_steps_ = 0;  ///< For how long every bone has been all but still.
};

}  // namespace kestro
