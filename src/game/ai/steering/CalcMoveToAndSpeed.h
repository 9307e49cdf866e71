#pragma once

#include "engine/scene/Component.h"
#include "game/ai/steering/CalcWayBlocks.h"

namespace kestro {

class Control;
class InputControl;

/// Decides where a traffic car heads, every tenth frame, and what its pedals do, every fifth.
class CalcMoveToAndSpeed : public Component {
 public:
  // The decisions; pedals are 0..1.
  Vec2 move_to_global;
  float up = 0;  ///< The gas.
  float val_break = 0;
  float hand_break = 0;

  Ref<InputControl> input;
  CalcWayBlocks wayBlocks;
  float cur_speed = 0;  ///< Forwards, at the last decision (m/s).

  /// Once a frame.
  void UpdateIt();

  void WhenCreated() override;
  void WhenEnabled() override { last_up_inex = kFramesPerTarget; }

 private:
  static constexpr int kFramesPerTarget = 10;
  static constexpr float kCrawl = 1;  ///< Below this it is as good as standing (m/s).

  void UpdateMoveTo(const Control& control);
  void UpSpeed(const Control& control);
  /// Eases off for the actor ahead, and returns it.
  Ref<Control> UpForwardControls(const Control& control);
  /// How far from the actor ahead it stands, centre to centre (m).
  static float StandingGap(const Control& control, const Control& ahead);
  /// Brakes hard enough to stand at the end of the gap to the actor ahead, as fast as it comes on.
  void StopInTime(const Control& control, const Control& ahead, float gap);
  /// Whether somebody is walking to one of its doors to get in.
  static bool isSomebodyComingIn(const Control& control);
  /// A car that had to stop takes a moment to move off again, and longer behind a person.
  void WaitAfterStop(const Ref<Control>& obstacle);

  int last_up_inex = 99;                 ///< Frames since the last target.
  int count_waite_logik = 2;             ///< Frames since the pedals were set.
  float timeFullStopBecauseControl = 0;  ///< When it last had to stand (game ms); 0 when it is not waiting.
  float waitTimeBeforeCanMove = 0;       ///< ms.
};

}  // namespace kestro
