#pragma once

#include "game/character/cars/PlayerInCar.h"
#include "game/character/hooks/AnimCachPlayer.h"

namespace kestro {

/// Reports the end of a clip of getting in, pulling out or getting out, exactly once.
class AnimCar : public AnimCachPlayer {
 public:
  void WhenStateEntered(Animator& animator, const StateInfo&) override;
  void StateStep(Animator& animator, const StateInfo& state) override;
  void WhenStateLeft(Animator& animator, const StateInfo&) override;

 private:
  void ReportEnd(Animator& animator);

  bool needCallFinish = false;
  PlayerInCar::CarState wasState = PlayerInCar::CarState::None;  ///< When the clip began.
};

}  // namespace kestro
