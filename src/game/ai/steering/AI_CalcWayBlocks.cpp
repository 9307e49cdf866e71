/*
 * Plans the path ahead of a car as points with running distances, and collects the walls beside
 * it. `Caclulate` finds the block under the car, walks from block to block until `maxDist` is
 * covered, and leaves the result in the members that `GetPointOnWayByOffset` reads. `points` and
 * `points_dist` run in parallel and start with the car itself at 0.
 */
#include "game/ai/steering/AI_CalcWayBlocks.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/routes/AI_TrassaBlocks.h"

namespace kestro {

void AI_CalcWayBlocks::WhenCreated() { input = Object().Get<InputControl>(); }

void AI_CalcWayBlocks::Caclulate(Vec2 by_pos, Vec2 by_dir, bool caclByBlockDir) {
  const AI_TrassaBlocks* routes = input->ai->GetBlocks();
  if (!routes) return;
  car_pos = by_pos;
  car_dir = by_dir;
  FindBlock(*routes);

  // Without a block the path is just the car's position, and `GetPointOnWayByOffset` returns
  // false.
  points.assign(1, car_pos);
  points_dist.assign(1, 0);
  use_blocks.clear();
  if (!block_on) return;
  Walk(caclByBlockDir || Dot(block_on->dir, by_dir) > 0, routes->blocks.size());
  if (IsInInnerCorridor()) CollectWalls();
}

bool AI_CalcWayBlocks::IsInInnerCorridor() const { return block_on && block_on->offset->quad.Intersection(car_pos); }

void AI_CalcWayBlocks::FindBlock(const AI_TrassaBlocks& routes) {
  // The old block is kept while it holds the car and the last search found no rival; where blocks
  // overlap, the heading may now favour another.
  if (block_on && block_on_count <= 1 && block_on->quad.Intersection(car_pos)) return;
  bool off_route = false;
  block_on = routes.UnderBlock(!input->ai->isAiRacing(), car_pos, car_dir, block_on_count, off_route);
}

// The path runs straight on for as long as that stays in the corridor, and from there along the middle.
void AI_CalcWayBlocks::Walk(bool forward, size_t block_count) {
  constexpr float kFar = 1000;
  Vec2 dir = car_dir;
  size_t without_progress = 0;
  // Blocks that add no length could form a ring that never reaches `maxDist`; counting them ends
  // the walk.
  for (const AI_TrassaBlock* block = block_on; block && without_progress <= block_count;) {
    const AI_TrassaBlock& inner = *block->offset;
    const Vec2 pos = points.back();
    Vec2 next = forward ? inner.pos_out : inner.pos_in;
    if (!LineVector2{pos, pos + dir * kFar}.intersection(forward ? inner.line_out : inner.line_in, next)) {
      dir = (pos - next).Normalized();  // Backwards, so that the following exits are missed too.
    }
    const float walked = points_dist.back() + DistanceBetween(pos, next);
    without_progress = walked > points_dist.back() ? 0 : without_progress + 1;
    points.push_back(next);
    points_dist.push_back(walked);
    use_blocks.push_back(block);
    // The last point may lie past the limit: with 50 m and blocks of 30 m, the distances are 0, 30
    // and 60.
    block = walked < maxDist ? Following(*block, next, forward) : nullptr;
  }
}

const AI_TrassaBlock* AI_CalcWayBlocks::Following(const AI_TrassaBlock& block, Vec2 from, bool forward) const {
  const std::vector<AI_TrassaBlock*>& candidates = forward ? block.out_blocks : block.in_blocks;
  // The stop flags count only where there is a choice. If they rule out all candidates, the result
  // is null and the path ends.
  if (candidates.size() == 1) return candidates.front();
  const AI_TrassaBlock* straightest = nullptr;
  float best_score = -kInfinity;
  for (const AI_TrassaBlock* candidate : candidates) {
    if (forward ? candidate->wp_out_stop : candidate->wp_in_stop) continue;
    if (const float score = Dot(car_dir, (candidate->pos_out - from).Normalized()); score > best_score) {
      straightest = candidate;
      best_score = score;
    }
  }
  return straightest;
}

void AI_CalcWayBlocks::CollectWalls() {
  lines.clear();
  lines_offset.clear();
  // In both lists the walls of block i land at 2i (right) and 2i + 1 (left).
  for (const AI_TrassaBlock* block : use_blocks) {
    AddLine(block->stena_right, block->offset->stena_right);
    AddLine(block->stena_left, block->offset->stena_left);
  }
}

void AI_CalcWayBlocks::AddLine(const LineVector2& line, const LineVector2& offset) {
  lines.push_back(line);
  lines_offset.push_back(offset);
}

bool AI_CalcWayBlocks::GetPointOnWayByOffset(float dist_offset, Vec2& ret) const {
  for (size_t i = 1; i < points.size(); ++i) {
    if (dist_offset > points_dist[i]) continue;
    // With distances of 0, 30 and 50, an offset of 40 lies 10 m back from the third point.
    ret = points[i] - (points[i] - points[i - 1]).Normalized() * (points_dist[i] - dist_offset);
    return true;
  }
  return false;
}

}  // namespace kestro
