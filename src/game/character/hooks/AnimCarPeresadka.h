#pragma once

#include "game/character/hooks/AnimCachPlayer.h"
#include "game/character/ik/PlayerIK.h"

namespace kestro {

/// Keeps the hands off the wheel for most of a change of seat, and reports its end.
class AnimCarPeresadka : public AnimCachPlayer, public PlayerIK::IMaxWeidth {
 public:
  void WhenStateEntered(Animator& animator, const StateInfo&) override;
  void StateStep(Animator&, const StateInfo& state) override;
  void WhenStateLeft(Animator& animator, const StateInfo&) override;
  float GetMaxWeidth() const override { return max_ik_weidth; }

 private:
  float max_ik_weidth = 0;
};

}  // namespace kestro
