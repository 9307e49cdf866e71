#pragma once

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "game/ai/routes/AI_TrassaBlock.h"
#include "game/ai/routes/WayPointsBinary.h"

namespace kestro {

class AI_Trassa;
class WayPoint;

/// The blocks of one route graph, and the questions that the AIs ask of it. Where blocks tie, the earlier one wins.
class AI_TrassaBlocks {
 public:
  using Block = AI_TrassaBlock;

  std::vector<std::unique_ptr<Block>> blocks;  ///< In the order of a depth-first walk from the starts.
  float use_offset_for_bloks = 0.5f;           ///< The inset of the inner corridors (m).

  // ---- Building

  void Init(const AI_Trassa& trassa);
  // Each adds a block for every link that `wp` leads to and that has none yet.
  void Build(const WayPoint* wp, Block* from_block);
  void Build(const WayPointsBinary::Item* wp, Block* from_block, std::span<WayPointsBinary::Item> items);
  /// Between two way points of either kind.
  Block* GetBlock(const void* w_in, const void* w_out) const;
  /// Call it before the way points go: `GetBlock` then finds nothing.
  void ForgetWayPoints() { by_way_points_.clear(); }
  void Clear();

  // ---- By place. Unless they search for traffic, they consider only the blocks that `MarkBlocksByDist` marked.

  /// Of the blocks that hold the point, the one that runs most along `dir`; without any, the nearest.
  const Block* UnderBlock(bool it_is_trassic, Vec2 point, Vec2 dir, int& block_on_count, bool& is_out_block) const;
  const Block* FindByPerpendicular(Vec2 point, bool it_is_traffic) const;
  /// The first block that holds the point.
  const Block* Intersecion(Vec2 point) const;
  /// The nearest block that does not run against `dir`.
  const Block* NearByPerpendicular(Vec2 point, Vec2 dir, float& retDist) const;

  // ---- By the distance from the start (m)

  /// That of the route's nearest point.
  float FindByPerpendicular(Vec2 point) const;
  /// 0 for a point that is off the route, unless `canFindByPerpendicular`.
  float GetDistByPos(Vec2 pos, bool canFindByPerpendicular) const;
  const Block* GetBlockByDist(float dist) const;
  /// With the blocks laid end to end in their order; the first one for an offset beyond them.
  const Block* GetBlockByOffset(float offset) const;
  float GetAllDist() const;
  /// Marks the stretch around a racer, so that he is not taken to be where the track crosses itself.
  void MarkBlocksByDist(float complit_on_lap, const AI_Trassa& trassa);
  /// Clears those marks.
  void MarkForSelectBackAll();

 private:
  template <class Point>
  void BuildFrom(const Point* start, Block* from_block, auto&& successor);
  const Block* First(auto&& accepts) const;
  const Block* Nearest(Vec2 point, auto&& accepts) const;

  std::map<std::pair<const void*, const void*>, Block*> by_way_points_;
};

}  // namespace kestro
