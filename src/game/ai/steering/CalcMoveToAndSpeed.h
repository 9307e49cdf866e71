#pragma once

#include <functional>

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
  static constexpr float kCruisingGas = 0.3f;
  static constexpr float kOnItsWay = 1.5f;  ///< From the middle of its way, a car is in it (m).

  void UpdateMoveTo(const Control& control);
  void UpSpeed(const Control& control);
  /// Eases off for the actor ahead, and returns it.
  Ref<Control> UpForwardControls(const Control& control);
  /// Whether the actor is a car that waits for it on the other lane into the join ahead, clear of its way.
  bool isWaitingOffItsWay(const Control& control, const Control& actor) const;
  /// The nearest car whose middle lies on its way ahead, within `kOnItsWay` of the way's middle, unless left out.
  Ref<Control> NearestOnItsWay(const Control& control, const std::function<bool(const Control&)>& left_out) const;
  /// How far from the actor ahead it stands, centre to centre (m).
  static float StandingGap(const Control& control, const Control& ahead);
  /// Eases off and brakes to stand at the end of the gap ahead (m), closed on so fast (m/s); the pedals keep whatever
  /// slows it more.
  void SlowFor(float gap, float closing);
  /// Where another lane runs into its own, the car from the side waits for a gap in the lane that it joins, and a car
  /// on that lane holds back for one that has begun to pull in.
  void GiveWayAtJoin(const Control& control);
  /// Whether somebody is walking to one of its doors to get in.
  static bool isSomebodyComingIn(const Control& control);
  /// A car that had to stop takes a moment to move off again, and longer behind a person.
  void WaitAfterStop(const Ref<Control>& obstacle);
  /// Whether the actor is a car that stands where it is with nobody at the wheel who would drive it on: one that
  /// was left in the road, or whose driver was pulled out or is dead. Somebody lying dead counts as one.
  static bool isStranded(const Control& actor);
  /// Whether the actor is a traffic car that goes round a stranded one.
  static bool isGoingRound(const Control& actor);
  /// Whether the actor is such a car that stands clear of its lane, as one parked at the kerb does.
  bool isStandingClearOfLane(const Control& control, const Control& actor) const;
  /// Stood for long enough behind such a car or body, it sets off round it on the left.
  void UpPatience(const Control& control, const Ref<Control>& ahead);
  /// The stranded car beside which the actor lies dead; none for anybody else.
  static Ref<Control> StrandedCarBeside(const Control& actor);
  /// How far to the left of the stranded car's middle, going `way`, it passes it (m): clear of anybody lying there.
  static float PassingSideways(const Control& control, const Control& stranded, Vec2 way);
  /// Whether nobody comes the other way, nor stands, where it would go round the stranded car.
  static bool isClearToPass(const Control& control, const Control& stranded, Vec2 way);
  /// Where it heads while it goes round the stranded car; false once it is past it, or gives up.
  bool UpPassing(const Control& control);
  /// Not yet out of its lane, it waits there while somebody comes the other way.
  void HoldBeforePullingOut(const Control& control);
  /// Too near the stranded car to turn out round it, or met head on by `ahead`, it backs off where there is room.
  void BackOffToPass(const Control& control, const Ref<Control>& ahead);
  /// Whether a car comes the other way just ahead, where it would go round the stranded car.
  bool isMetHeadOn(const Control& control) const;
  /// Where it heads while it backs behind the stranded car.
  Vec2 BackingTarget(const Control& control) const;
  /// Whether its nose is out far enough to go by the stranded car's side.
  bool isNoseOutBeside(const Control& control) const;
  /// From its nose to the stranded car's tail, along the road (m); negative once it is beside it.
  float GapToPassed(const Control& control) const;
  /// Not yet out far enough to go by, it slows to stop short of the stranded car.
  void KeepOffPassed(const Control& control);

  bool holding_at_join_ = false;   ///< Whether it waits at a join for another car to go first.
  float holding_since_ = 0;        ///< Since when it has waited there (game ms).
  float goes_on_until_ = 0;        ///< Having waited too long, it waits for nobody there until then (game ms).
  Ref<Control> passing_;           ///< The stranded car that it goes round; none while it keeps to its lane.
  Vec2 pass_dir_;                  ///< Its way along the road when it set off round it.
  bool giving_way_ = false;        ///< Met on the way round by a car that comes the other way, it backs into its lane.
  bool backing_ = false;           ///< Whether it backs now, to give way or to get room to turn out.
  bool backing_for_room_ = false;  ///< Too near the stranded car to turn out, it backs until it has room.
  bool was_backing_ = false;       ///< At the last decision.
  float backing_moves_at_ = 0;     ///< When it last moved, or was not backing (game ms).
  float stood_behind_since_ = 0;   ///< When it last came to stand behind a stranded car (game ms); 0 otherwise.
  float passing_since_ = 0;        ///< Game ms.

  float stood_at_join_since_ = 0;  ///< Since when it has stood waiting at a join (game ms); 0 while it moves.

  int last_up_inex = 99;                 ///< Frames since the last target.
  int count_waite_logik = 2;             ///< Frames since the pedals were set.
  float timeFullStopBecauseControl = 0;  ///< When it last had to stand (game ms); 0 when it is not waiting.
  float waitTimeBeforeCanMove = 0;       ///< ms.
};

}  // namespace kestro
