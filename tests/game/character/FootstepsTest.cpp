/*
 * Feeds a foot a 60-frame swing that peaks at frames 30 and 90; the landing is reported one frame
 * later, when the value first falls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Scalar.h"
#include "game/character/sound/PlayerSound.h"

namespace kestro {
namespace {

TEST(Footsteps, SoundOnceInAStrideWhenTheFootIsFurthestForward) {
  PlayerSound::Foot foot;
  std::vector<int> steps;
  for (int frame = 0; frame < 120; ++frame) {
    if (foot.Lands(-0.4f * std::cos(frame * 2 * kPi / 60))) steps.push_back(frame);
  }
  EXPECT_EQ(steps, (std::vector{31, 91}));
}

}  // namespace
}  // namespace kestro
