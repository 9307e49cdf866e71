#include "game/ai/steering/CalcWayBlocks.h"

#include <algorithm>
#include <cmath>

#include "game/ai/routes/AI_TrassaBlocks.h"

namespace kestro {

Vec2 CalcWayBlocks::Caclulate(const AI_TrassaBlocks* routes, Vec2 pos, Vec2 dir, float needOffset) {
  constexpr float kOffBlock = 3;
  if (!routes) return move_to;
  car_pos = pos;
  car_dir = dir;
  if (!curBlock || curBlock->PerpendicularDist(pos) > kOffBlock) {
    // It moves on along its plan while it keeps to it. Planned anew from the nearest block at each one, at a fork it
    // would take a new turn just as it came to it, too late to slow for it, and run off it into another lane.
    const auto on =
        std::find_if(blocks.begin() + (blocks.empty() ? 0 : 1), blocks.end(),
                     [&](const AI_TrassaBlock* block) { return block->PerpendicularDist(pos) <= kOffBlock; });
    if (on == blocks.end()) {
      CaclulateCurBlocks(*routes);
    } else {
      blocks.erase(blocks.begin(), on);
      curBlock = blocks.front();
      PlanOn(kPlannedAhead);
    }
  }
  UpMoveTo(needOffset);
  return move_to;
}

void CalcWayBlocks::CaclulateCurBlocks(const AI_TrassaBlocks& routes) {
  float distance = 0;
  blocks.clear();
  curBlock = routes.NearByPerpendicular(car_pos, car_dir, distance);
  if (curBlock) CalcBlocks(*curBlock, kPlannedAhead);
}

void CalcWayBlocks::CalcBlocks(const AI_TrassaBlock& first, float maxDist) {
  blocks.push_back(&first);
  PlanOn(maxDist);
}

void CalcWayBlocks::PlanOn(float maxDist) {
  float planned = 0;
  for (size_t i = 1; i < blocks.size(); ++i) planned += blocks[i]->dist;
  for (; planned < maxDist; planned += blocks.back()->dist) {
    const AI_TrassaBlock* next = blocks.back()->NextForTraffic(blocks.back()->dir);
    if (!next) return;
    blocks.push_back(next);
  }
}

void CalcWayBlocks::UpMoveTo(float needOffset) {
  for (size_t i = 0; i < blocks.size(); ++i) {
    const AI_TrassaBlock& block = *blocks[i];
    const Vec2 start = i == 0 ? block.Perpendicular(car_pos) : block.pos_in;
    const float length = i == 0 ? DistanceBetween(start, block.pos_out) : block.dist;
    if (needOffset < length) {
      move_to = start + block.dir * needOffset;
      return;
    }
    needOffset -= length;
  }
  // The plan ends first, as it does on a bend's short blocks once the car goes faster than 6 m/s. The last target
  // serves until the car has come level with it; then the end of the plan does. Kept, the passed target would turn the
  // car back across the bend, and the end of the plan at once would have it cut bends.
  if (!blocks.empty() && Dot(move_to - car_pos, car_dir) <= 0) move_to = blocks.back()->pos_out;
}

template <typename Visit>
void CalcWayBlocks::AlongTheWay(Vec2 pos, float within, const Visit& visit) const {
  // A lane that runs round in a ring within reach is not followed for ever.
  constexpr size_t kMostPastThePlan = 64;
  if (blocks.empty()) return;
  const AI_TrassaBlock* block = blocks.front();
  float ahead = Dot(block->pos_out - pos, block->dir);
  for (size_t i = 0; block && ahead - block->dist < within && i < blocks.size() + kMostPastThePlan; ++i) {
    // Beyond the plan the way is known while the lane does not fork: through a turn, for one, whose short blocks the
    // plan may not reach the end of.
    const AI_TrassaBlock* next = i + 1 < blocks.size()           ? blocks[i + 1]
                                 : block->out_blocks.size() == 1 ? block->out_blocks.front()
                                                                 : nullptr;
    if (visit(*block, next, ahead)) return;
    block = next;
    if (block) ahead += block->dist;
  }
}

std::optional<CalcWayBlocks::Join> CalcWayBlocks::NextJoin(Vec2 pos, float within) const {
  std::optional<Join> join;
  AlongTheWay(pos, within, [&](const AI_TrassaBlock& block, const AI_TrassaBlock* next, float ahead) {
    if (ahead >= within) return true;
    if (ahead > 0 && next && next->in_blocks.size() > 1) join = Join{&block, next, ahead};
    return join.has_value();
  });
  return join;
}

std::optional<float> CalcWayBlocks::DistanceToEndOf(Vec2 pos, const AI_TrassaBlock& block, float within) const {
  std::optional<float> distance;
  AlongTheWay(pos, within, [&](const AI_TrassaBlock& on_way, const AI_TrassaBlock*, float ahead) {
    if (&on_way == &block) distance = ahead;
    return distance.has_value();
  });
  return distance;
}

std::optional<float> CalcWayBlocks::AheadOnTheWay(Vec2 pos, Vec2 point, float aside, float within) const {
  std::optional<float> distance;
  AlongTheWay(pos, within, [&](const AI_TrassaBlock& block, const AI_TrassaBlock*, float ahead) {
    const float along = Dot(point - block.pos_in, block.dir);
    if (along < 0 || along > block.dist || std::abs(Cross(point - block.pos_in, block.dir)) > aside) return false;
    if (const float there = ahead - (block.dist - along); there > 0 && there < within) distance = there;
    return true;
  });
  return distance;
}

std::optional<float> CalcWayBlocks::SidewaysFromLane(Vec2 point) const {
  std::optional<float> nearest;
  for (const AI_TrassaBlock* block : blocks) {
    const float along = Dot(point - block->pos_in, block->dir);
    if (along < 0 || along > block->dist) continue;
    const float sideways = Cross(point - block->pos_in, block->dir);
    if (!nearest || std::abs(sideways) < std::abs(*nearest)) nearest = sideways;
  }
  return nearest;
}

}  // namespace kestro
