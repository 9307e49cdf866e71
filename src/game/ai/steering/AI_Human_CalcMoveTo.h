#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class AI_CalcWayBlocks;
class AI_RayTrace;
class InputControl;

/// Decides, every tenth frame, where a pedestrian heads.
class AI_Human_CalcMoveTo : public Component {
 public:
  Ref<InputControl> input;
  Ref<AI_RayTrace> ray_trace;
  Ref<AI_CalcWayBlocks> wayBlocks;
  Vec2 move_to_global;

  /// The next frame decides.
  void ResetAll() { last_up_inex = kFramesPerDecision; }

  void WhenCreated() override;
  void FrameStep() override;
  void WhenDestroyed() override;

 private:
  static constexpr int kFramesPerDecision = 10;

  /// The way to `move_to_global` goes round the cars that nobody drives: one left on the pavement is walked round, by
  /// its corners, and not into.
  void GoRoundCars(Vec2 pos);

  int last_up_inex = 99;  ///< Frames since the last decision.
};

}  // namespace kestro
