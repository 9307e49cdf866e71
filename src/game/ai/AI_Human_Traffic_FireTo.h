#pragma once

#include "engine/scene/Ref.h"

namespace kestro {

class InputControl;
class PlayerWeaponeHand;

/// A pedestrian's side of a fist fight: he faces his opponent, keeps his distance and strikes now and then.
class AI_Human_Traffic_FireTo {
 public:
  Ref<InputControl> input;
  Ref<InputControl> _customeTarget;  ///< The opponent; the local player when there is none.
  bool isNeedRotPlayer = false;      ///< The fight has begun.
  float targetDist = 2;              ///< The distance that he keeps (m).

  explicit AI_Human_Traffic_FireTo(InputControl& controller);

  void Update();

 private:
  void VaryDistance();
  void Strike(PlayerWeaponeHand& fists, bool reeling);

  float lastRandomWaitNextFire = 0;  ///< From one attempt to the next (ms).
  // Game times (ms).
  float lastTimeFire = 0;         ///< The last attempt.
  float _lastTimeMakeAttack = 0;  ///< The last one that became an attack.
  float _timeChangeTargetDist = 0;
};

}  // namespace kestro
