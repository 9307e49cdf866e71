#pragma once

#include "engine/scene/Component.h"
#include "game/core/math/nNode.h"

namespace kestro {

class Cam;
class Control;
class PlayerControl;
class PlayerHead;

/// The player camera's view from the character's head; enabled while that view is selected.
class CamFirstPerson : public Component {
 public:
  Ref<Cam> cam;
  Ref<Control> lastControl;
  Ref<PlayerControl> player;
  Ref<PlayerHead> head;
  float pitch = 0;  ///< Degrees.
  float yaw = 0;    ///< Degrees.
  Quat cam_rot;     ///< The heading as of the last `SetYaw`.

  /// The physics step.
  void Apply(Control& control);
  /// Places the view, after all actors have moved.
  void LateUpdateManual();
  void turn(float addSpeedYaw, float speedPitch);
  /// Lets car glass and sun flares know where the view is.
  void CheckObjects();
  /// The head's heading in degrees.
  float YawFromRot() const;
  void SetYaw(float set);
  /// Starts easing the rotation.
  void Swith();

  void WhenCreated() override;
  void WhenEnabled() override { CheckObjects(); }
  void WhenDisabled() override;

 private:
  bool FindCharacter();
  void CheckRagdoll();
  Quat ViewRotation();

  float timeSwith = 0;  ///< When the ease started (game ms); 0 without one.
  Quat swithQuat;
  Vec3 lastAngular;  ///< The actor's smoothed angular velocity.
  Vec3 velocity;     ///< Remembers deceleration.
  Vec3 lastVel;
  Vec3 curOffset;  ///< z is the lean of braking, 0..1.
  bool isInside = false;
  bool wasRagdolled = false;
  Quat useFpQ;  ///< The actor's rotation, smoothed in a vehicle.
  nNode rootNode;
  nNode pitchNode;
};

}  // namespace kestro
