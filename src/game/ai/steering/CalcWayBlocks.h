#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace kestro {

class AI_TrassaBlock;
class AI_TrassaBlocks;

/// The lane that a traffic car is on, and the turns that it has chosen to take next.
class CalcWayBlocks {
 public:
  Vec2 car_pos, car_dir;
  Vec2 move_to;  ///< The last target; it stays when there is no new one, until the car has come level with it.
  const AI_TrassaBlock* curBlock = nullptr;
  std::vector<const AI_TrassaBlock*> blocks;  ///< `curBlock`, and those ahead.

  /// The point `needOffset` metres further along the lane. `routes` is the same in every call, or null.
  Vec2 Caclulate(const AI_TrassaBlocks* routes, Vec2 pos, Vec2 dir, float needOffset);

  /// Where another lane runs into the car's own, ahead of it.
  struct Join {
    const AI_TrassaBlock* into;  ///< The block of its lane that ends there.
    const AI_TrassaBlock* next;  ///< The block that both lanes go on by.
    float ahead;                 ///< How far off along its lane, from `pos` (m).
  };
  /// The first join that lies less than `within` metres ahead of `pos` along the plan, and on past its end while the
  /// lane does not fork.
  std::optional<Join> NextJoin(Vec2 pos, float within) const;
  /// How far ahead of `pos` the end of `block` lies (m), along the plan and on past its end while the lane does not
  /// fork: negative once it is passed, none when its way does not take that block within `within` metres.
  std::optional<float> DistanceToEndOf(Vec2 pos, const AI_TrassaBlock& block, float within = kFarAhead) const;
  /// How far ahead of `pos` the point lies along its way (m), where it is no more than `aside` metres from the way's
  /// middle and less than `within` metres on; none elsewhere, or behind `pos`.
  std::optional<float> AheadOnTheWay(Vec2 pos, Vec2 point, float aside, float within = kFarAhead) const;
  /// How far to the right of the lane's middle the point lies, where it is level with a stretch of the plan (m;
  /// negative to the left); none when it is level with none.
  std::optional<float> SidewaysFromLane(Vec2 point) const;

 private:
  /// How far ahead the lane is followed past the end of the plan for what lies on its way (m).
  static constexpr float kFarAhead = 60;
  /// How far the plan reaches beyond the block that the car is on, at least (m).
  static constexpr float kPlannedAhead = 10;

  /// Calls `visit(block, next, ahead)` for the blocks of its way in turn, with the block after each, if known, and how
  /// far ahead of `pos` each ends, until `visit` returns true or the next block begins `within` metres ahead.
  template <typename Visit>
  void AlongTheWay(Vec2 pos, float within, const Visit& visit) const;
  void CaclulateCurBlocks(const AI_TrassaBlocks& routes);
  void CalcBlocks(const AI_TrassaBlock& first, float maxDist);
  /// Plans on from the last block until the plan reaches `maxDist` metres beyond `curBlock`.
  void PlanOn(float maxDist);
  void UpMoveTo(float needOffset);
};

}  // namespace kestro
