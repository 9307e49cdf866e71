#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kestro {

class AI_TrassaBlocks;
class CalcMoveToAndSpeed;
class InputControl;

/// The mind of a traffic car's driver.
class AI_Car_Traffic : public Component {
 public:
  Ref<InputControl> input;
  Ref<CalcMoveToAndSpeed> calc_move_to;
  std::shared_ptr<const AI_TrassaBlocks> blocks;  ///< The city's lanes, unless others were set before the first step.
  float up_time = 0;                              ///< What the last step cost (ms).

  /// A driver who is out of his car walks off.
  void CurrentChanged();

  void WhenCreated() override;
  void FrameStep() override;
  void WhenDestroyed() override;

 private:
  void Drive();
  /// A dead driver hangs on the wheel, and sometimes on the gas.
  void Slump();
  void Press(float left, float gas, float brake, float handbrake);

  bool wasAlive = false;
  float gaz_pol = 0;                   ///< The gas that a dead driver holds: 0 or 1.
  float dead_left = 0;                 ///< The steering that he holds, -1..1.
  float whenDead_MaxTimePressGaz = 0;  ///< How long he holds the gas (ms).
};

}  // namespace kestro
