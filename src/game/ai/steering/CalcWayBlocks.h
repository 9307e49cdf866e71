#pragma once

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

 private:
  void CaclulateCurBlocks(const AI_TrassaBlocks& routes);
  void CalcBlocks(const AI_TrassaBlock& first, float maxDist);
  void UpMoveTo(float needOffset);
};

}  // namespace kestro
