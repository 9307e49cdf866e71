#pragma once

#include "game/actors/input/InputBut.h"

namespace kestro {

/// The on-screen touch controls.
// TODO(touch): the controls; until then the HUD never has any.
class Touchs : public Component {
 public:
  static inline Ref<Touchs> me;
  static inline int instanceCount = 0;
  static inline bool wasTached = false;  ///< A finger has touched the screen.

  Vec2 camRotVelocity;

  /// From a movement in pixels to the units of the look axes.
  static Vec2 GetVelicityInches(Vec2 /*vel_pixels*/) { return {}; }
  void StartEdit() {}
  void Init() {}
  /// Has a held direction pad keep its state while the weapon wheel is open; false when none is held.
  bool HoldDirectionPad() { return false; }
  /// Drops that state once its finger has lifted.
  void ForgetLiftedDirectionPad() {}
  float GetPressedValue(InputBut::But) const { return 0; }
  /// Whether a swipe has turned the camera in this step.
  bool UpCamPitchAndYaw() { return false; }
};

}  // namespace kestro
