/*
 * Derives the geometry of a block from its end points and edges, and picks the neighbour on which
 * traffic goes on or came from. Both choices return null at a dead end, so callers must check.
 */
#include "game/ai/routes/AI_TrassaBlock.h"

#include <algorithm>

#include "game/core/math/mRandom.h"
#include "game/core/math/nQuat.h"

namespace kestro {

void AI_TrassaBlock::Init() {
  constexpr float kLeastLength = 0.001f;  // Lengths are divided by.
  pos_in = pos_in3.XZ();
  pos_out = pos_out3.XZ();
  dist = DistanceBetween(pos_in, pos_out) + kLeastLength;
  dist3 = DistanceBetween(pos_in3, pos_out3) + kLeastLength;
  center_dist_of_start = wp_in_dist + dist / 2;
  dir = (pos_out - pos_in).Normalized();
  dir3 = (pos_out3 - pos_in3).Normalized();

  line_in = {in_left, in_right};
  line_out = {out_left, out_right};
  stena_left = {in_left, out_left};
  stena_right = {in_right, out_right};
  line_in_to_out = {pos_in, pos_out};
  quad.Set(in_left, out_left, out_right, in_right);

  const Vec3 right = Quat::FromEuler(0, 90, 0) * dir3;
  rot = nQuat::FromAxes(right, Cross(dir3, right), dir3);
}

const AI_TrassaBlock* AI_TrassaBlock::NextForTraffic(Vec2 carDir) const {
  constexpr float kSharpestTurnCosine = -0.2f;
  // A lone successor is taken even if it is closed or turns back sharply; the tests below apply
  // only at a fork.
  if (out_blocks.size() == 1) return out_blocks.front();
  const AI_TrassaBlock* choice = nullptr;
  for (const AI_TrassaBlock* next : out_blocks) {
    if (next->wp_out_stop || Dot(carDir, next->dir) <= kSharpestTurnCosine) continue;
    // The first candidate is kept without a draw, so one that passes is enough to get a result.
    if (!choice || mRandom::Range(0, 2) == 0) choice = next;
  }
  return choice;
}

const AI_TrassaBlock* AI_TrassaBlock::PrevForTraffic() const {
  if (in_blocks.size() == 1) return in_blocks.front();
  // The predecessor's exit is what leads into this block, hence the test of `wp_out_stop`.
  const auto open = std::ranges::find(in_blocks, false, &AI_TrassaBlock::wp_out_stop);
  return open == in_blocks.end() ? nullptr : *open;
}

}  // namespace kestro
