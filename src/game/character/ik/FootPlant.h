#pragma once

#include "engine/animation/Ik.h"

namespace kestro {

class PlayerControl;

/// Lifts a foot that the legs' clip would put into a kerb, a step or a rising slope onto it. The body stands on
/// the ground under its middle, which the leading foot reaches first. Only the user's own character, on foot,
/// looks for the ground under its feet: four rays a step.
class FootPlant : public IkSolver {
 public:
  void Init(PlayerControl& character);

 protected:
  void Solve() override;

 private:
  Ref<PlayerControl> player;
};

}  // namespace kestro
