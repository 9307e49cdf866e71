#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/math/LineVector2.h"

namespace kestro {

class AI_TrassaBlock;
class AI_TrassaBlocks;
class InputControl;

/// An AI's view of the route ahead: the block that it stands on, a path from there, and the walls along that.
class AI_CalcWayBlocks : public Component {
 public:
  Ref<InputControl> input;
  float maxDist = 60;  ///< The path ends with the first block that reaches so far (m).

  Vec2 car_pos, car_dir;
  const AI_TrassaBlock* block_on = nullptr;  ///< The nearest block, when none holds the AI.
  int block_on_count = 0;                    ///< How many held it when that was chosen.
  std::vector<Vec2> points;                  ///< From `car_pos` on.
  std::vector<float> points_dist;            ///< How far along the path each is (m).
  std::vector<const AI_TrassaBlock*> use_blocks;
  /// The outer walls and, at the same indices, the inner ones. They stay as they are outside the inner corridor.
  std::vector<LineVector2> lines, lines_offset;

  /// Follows the hub's routes the way that `by_dir` points or, with `caclByBlockDir`, always forwards.
  void Caclulate(Vec2 by_pos, Vec2 by_dir, bool caclByBlockDir);
  bool IsInInnerCorridor() const;
  /// False, with `ret` untouched, when the path is shorter.
  bool GetPointOnWayByOffset(float dist_offset, Vec2& ret) const;
  void AddLine(const LineVector2& line, const LineVector2& offset);

  void WhenCreated() override;

 private:
  void FindBlock(const AI_TrassaBlocks& routes);
  void Walk(bool forward, size_t block_count);
  const AI_TrassaBlock* Following(const AI_TrassaBlock& block, Vec2 from, bool forward) const;
  void CollectWalls();
};

}  // namespace kestro
