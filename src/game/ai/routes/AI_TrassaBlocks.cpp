/*
 * Builds the graph of blocks from way points, either scene objects or items of a binary file, and
 * answers searches over it by place and by distance. One generic walk serves both sources, and
 * `First` and `Nearest` carry most of the searches. Blocks stay in the order in which they were
 * built, which settles ties and overlaps. Searches that are not for traffic see only marked
 * blocks, so `MarkBlocksByDist` has to run before them.
 */
#include "game/ai/routes/AI_TrassaBlocks.h"

#include "engine/platform/Log.h"
#include "game/ai/routes/AI_Trassa.h"
#include "game/ai/routes/WayPoint.h"

namespace kestro {

namespace {

// A null `from` means that the walk has just left a start, which has nothing before it.
void Link(AI_TrassaBlock* from, AI_TrassaBlock* to) {
  if (!from) return;
  to->in_blocks.push_back(from);
  from->out_blocks.push_back(to);
}

}  // namespace

// ---- Building

void AI_TrassaBlocks::Init(const AI_Trassa& trassa) {
  Clear();
  // Must be set before `Build`, which gives this inset to each inner corridor.
  use_offset_for_bloks = CorridorInset(trassa.type);
  for (const WayPoint* start : trassa.Starts()) Build(start, nullptr);
}

void AI_TrassaBlocks::Clear() {
  blocks.clear();
  ForgetWayPoints();
}

AI_TrassaBlock* AI_TrassaBlocks::GetBlock(const void* w_in, const void* w_out) const {
  const auto found = by_way_points_.find({w_in, w_out});
  return found == by_way_points_.end() ? nullptr : found->second;
}

// Depth first, on a stack of its own: a city's lanes are one chain of thousands of blocks.
template <class Point>
void AI_TrassaBlocks::BuildFrom(const Point* start, Block* from_block, auto&& successor) {
  struct Visit {
    const Point* point;
    Block* arrived_by;
    size_t next_link = 0;
  };
  std::vector<Visit> stack;
  if (start) stack.push_back({start, from_block});
  while (!stack.empty()) {
    Visit& visit = stack.back();
    if (visit.next_link == visit.point->connect_to.size()) {
      Block* finished = visit.arrived_by;
      stack.pop_back();
      // A new block is linked to the one before it only here, once everything beyond it has been
      // walked. `finished` is copied out first because the pop destroys the visit.
      if (!stack.empty()) Link(stack.back().arrived_by, finished);
      continue;
    }
    const Point* next = successor(visit.point->connect_to[visit.next_link++]);
    if (!next) continue;
    // A join is walked again for each block that arrives at it, but its outgoing blocks are then
    // known and only gain a link. This also closes loops: with A to B to A, the block B-A finds
    // A-B here and links to it.
    if (Block* known = GetBlock(visit.point, next)) {
      Link(visit.arrived_by, known);
      continue;
    }
    Block* block = blocks.emplace_back(std::make_unique<Block>(*visit.point, *next, 0.f)).get();
    block->offset = std::make_unique<Block>(*visit.point, *next, use_offset_for_bloks);
    // Registered before the walk goes on, so that a loop coming back to this link finds the block
    // instead of building it for ever.
    by_way_points_[{visit.point, next}] = block;
    // This may move the stack's storage, so `visit` must not be used after it.
    stack.push_back({next, block});
  }
}

void AI_TrassaBlocks::Build(const WayPoint* wp, Block* from_block) {
  BuildFrom(wp, from_block, [](const Ref<WayPoint>& link) { return link.Get(); });
}

void AI_TrassaBlocks::Build(const WayPointsBinary::Item* wp, Block* from_block,
                            std::span<WayPointsBinary::Item> items) {
  BuildFrom(wp, from_block, [items](int32_t link) { return WayPointsBinary::At(items, link); });
}

// ---- By place

const AI_TrassaBlock* AI_TrassaBlocks::First(auto&& accepts) const {
  for (const auto& block : blocks) {
    if (accepts(*block)) return block.get();
  }
  return nullptr;
}

const AI_TrassaBlock* AI_TrassaBlocks::Nearest(Vec2 point, auto&& accepts) const {
  const Block* nearest = nullptr;
  float least = kInfinity;
  for (const auto& block : blocks) {
    // Nearly all blocks are too far for any point of them to count.
    if ((block->pos_in - point).LengthSquared() > Square(least + block->dist) || !accepts(*block)) continue;
    if (const float distance = block->PerpendicularDist(point); distance < least) {
      nearest = block.get();
      least = distance;
    }
  }
  return nearest;
}

const AI_TrassaBlock* AI_TrassaBlocks::UnderBlock(bool it_is_trassic, Vec2 point, Vec2 dir, int& block_on_count,
                                                  bool& is_out_block) const {
  // A closed block scores 0, so it loses to an open one that runs along `dir` but beats an open
  // one that runs against it. On a tie the earlier block stays.
  const auto score = [dir](const Block& block) { return block.wp_out_stop ? 0 : Dot(block.dir, dir); };
  const Block* choice = nullptr;
  block_on_count = 0;
  for (const auto& block : blocks) {
    if (!(it_is_trassic || block->is_mark_by_dist_to_player) || !block->quad.Intersection(point)) continue;
    ++block_on_count;
    if (!choice || score(*choice) < score(*block)) choice = block.get();
  }
  is_out_block = !choice;
  // Off every footprint the nearest block stands in, with `is_out_block` set and a count of 0. It
  // can still be null, if no block is eligible.
  return choice ? choice : FindByPerpendicular(point, it_is_trassic);
}

const AI_TrassaBlock* AI_TrassaBlocks::FindByPerpendicular(Vec2 point, bool it_is_traffic) const {
  return Nearest(point, [=](const Block& block) { return it_is_traffic || block.is_mark_by_dist_to_player; });
}

const AI_TrassaBlock* AI_TrassaBlocks::Intersecion(Vec2 point) const {
  return First([=](const Block& block) { return block.quad.Intersection(point); });
}

const AI_TrassaBlock* AI_TrassaBlocks::NearByPerpendicular(Vec2 point, Vec2 dir, float& retDist) const {
  const Block* nearest = Nearest(point, [=](const Block& block) { return Dot(block.dir, dir) >= 0; });
  // `retDist` is left as it was when no block runs within a right angle of `dir`.
  if (nearest) retDist = nearest->PerpendicularDist(point);
  return nearest;
}

// ---- By distance

float AI_TrassaBlocks::FindByPerpendicular(Vec2 point) const {
  const Block* nearest = FindByPerpendicular(point, true);
  // 0 stands both for the start of the route and for a graph without blocks.
  return nearest ? nearest->wp_in_dist + nearest->DistToIn(point) : 0;
}

float AI_TrassaBlocks::GetDistByPos(Vec2 pos, bool canFindByPerpendicular) const {
  // Inside a footprint the straight distance from the entry counts: 3 m along and 4 m aside gives
  // 5 m, where the fallback, which projects on the centre line, would add 3 m.
  if (const Block* block = Intersecion(pos)) return block->wp_in_dist + DistanceBetween(block->pos_in, pos);
  return canFindByPerpendicular ? FindByPerpendicular(pos) : 0;
}

const AI_TrassaBlock* AI_TrassaBlocks::GetBlockByDist(float dist) const {
  // Both ends are inclusive, so at a shared way point the block built first wins.
  return First([=](const Block& block) { return block.wp_in_dist <= dist && dist <= block.wp_out_dist; });
}

const AI_TrassaBlock* AI_TrassaBlocks::GetBlockByOffset(float offset) const {
  float end = 0;
  // The test itself adds up the lengths, and so relies on `First` asking once per block, in order.
  // With blocks of 30 m and 50 m, offset 40 passes the first (40 < 30 fails) and lands in the
  // second (40 < 80). An offset past the end falls back to the first block.
  if (const Block* found = First([&](const Block& block) { return offset < (end += block.dist); })) {
    LogInfo("Look in to this");
    return found;
  }
  return blocks.empty() ? nullptr : blocks.front().get();
}

// Sums the blocks of every branch, so on a forked route this exceeds the length of any one way
// through it.
float AI_TrassaBlocks::GetAllDist() const {
  float sum = 0;
  for (const auto& block : blocks) sum += block->dist;
  return sum;
}

void AI_TrassaBlocks::MarkBlocksByDist(float complit_on_lap, const AI_Trassa& trassa) {
  constexpr float kBehind = 100, kAhead = 150;
  float from = complit_on_lap - kBehind, to = complit_on_lap + kAhead;
  // On a circuit the window wraps. At 50 m of a 1000 m lap it runs from 950 to 200, and `from >
  // to` then means that either side will do. A sprint is cut at 0 instead.
  if (from < 0) from = trassa.isSprint() ? 0 : from + trassa.all_dist;
  if (to > trassa.all_dist && !trassa.isSprint()) to -= trassa.all_dist;
  for (const auto& block : blocks) {
    const bool after = block->center_dist_of_start > from, before = block->center_dist_of_start < to;
    const bool in_window = from > to ? after || before : after && before;
    // The racer's own block is added explicitly, since a long one can have its middle outside the
    // window: at 10 m into a 400 m block the window ends at 160, short of the middle at 200.
    block->is_mark_by_dist_to_player = in_window || block->isDistInside(complit_on_lap);
  }
}

// Afterwards the searches limited to marked blocks find nothing until `MarkBlocksByDist` runs
// again.
void AI_TrassaBlocks::MarkForSelectBackAll() {
  for (const auto& block : blocks) block->is_mark_by_dist_to_player = false;
}

}  // namespace kestro
