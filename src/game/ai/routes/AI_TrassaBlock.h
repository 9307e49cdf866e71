#pragma once

#include <memory>
#include <vector>

#include "engine/math/Quat.h"
#include "game/ai/Quad.h"
#include "game/core/math/LineVector2.h"

namespace kestro {

/// The stretch of a route between two linked way points. Its 2D points are on the ground plan; lengths are metres.
class AI_TrassaBlock {
 public:
  // What the searches over a whole graph read comes first.
  Quad quad;  ///< The footprint.
  Vec2 pos_in, pos_out;
  Vec2 dir;
  bool is_mark_by_dist_to_player = false;  ///< Within the window around a racer.
  bool wp_in_stop = false;                 ///< The entry is closed.
  bool wp_out_stop = false;                ///< The exit is closed.

  Vec3 pos_in3, pos_out3;
  Vec3 dir3;
  Quat rot;
  Vec2 in_left, in_right, out_left, out_right;
  LineVector2 line_in, line_out;        ///< From left to right.
  LineVector2 stena_left, stena_right;  ///< The walls.
  LineVector2 line_in_to_out;
  float dist = 0;                         ///< The length on the ground plan; never quite 0.
  float dist3 = 0;                        ///< The length in space; never quite 0.
  float wp_in_dist = 0, wp_out_dist = 0;  ///< From the start of the route.
  float center_dist_of_start = 0;

  std::vector<AI_TrassaBlock*> in_blocks, out_blocks;  ///< Owned by the same graph.
  std::unique_ptr<AI_TrassaBlock> offset;              ///< The inner corridor; that has none itself.

  /// Between two way points of either kind, with its walls `inset` metres within their edges.
  template <class Point>
  AI_TrassaBlock(const Point& entry, const Point& exit, float inset)
      : pos_in3(entry.GetPosW()),
        pos_out3(exit.GetPosW()),
        in_left(entry.GetLeft(inset).XZ()),
        in_right(entry.GetRight(inset).XZ()),
        out_left(exit.GetLeft(inset).XZ()),
        out_right(exit.GetRight(inset).XZ()),
        wp_in_dist(entry.dist),
        wp_out_dist(exit.dist) {
    Init();
  }

  /// The nearest point of the centre line.
  Vec2 Perpendicular(Vec2 point) const { return nVec2::ClosestPointOnSegment(point, pos_in, pos_out); }
  float PerpendicularDist(Vec2 point) const { return DistanceBetween(point, Perpendicular(point)); }
  // Along the centre line.
  float DistToIn(Vec2 point) const { return DistanceBetween(pos_in, Perpendicular(point)); }
  float DistToOut(Vec2 point) const { return DistanceBetween(pos_out, Perpendicular(point)); }
  float GetOffsetByPos(Vec2 point) const { return DistToIn(point); }
  float GetOffsetByPos(Vec3 point) const { return DistToIn(point.XZ()); }
  Vec3 GetPos3ByOffset(float along) const { return Slerp(pos_in3, pos_out3, Clamp01(along / dist)); }
  float GetYByPos(Vec2 point) const { return GetPos3ByOffset(GetOffsetByPos(point)).y; }
  bool isDistInside(float d) const { return wp_in_dist <= d && d <= wp_in_dist + dist; }

  /// The only successor, else a random one of those that are open and do not turn back from `carDir`.
  const AI_TrassaBlock* NextForTraffic(Vec2 carDir) const;
  /// The only predecessor, else the first that is open.
  const AI_TrassaBlock* PrevForTraffic() const;

 private:
  void Init();
};

}  // namespace kestro
