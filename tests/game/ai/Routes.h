#pragma once

#include "game/ai/routes/AI_TrassaBlocks.h"

namespace kestro {

using Contents = WayPointsBinary::Contents;

/// A way point of a route that runs north, 4 m wide.
inline WayPointsBinary::Item Point(float x, float z, std::vector<int32_t> successors = {}) {
  return {{x, 0, z}, Vec3::kRight, 2, std::move(successors)};
}

/// From the origin northwards, with the corridors of car traffic.
inline std::shared_ptr<AI_TrassaBlocks> Graph(std::vector<WayPointsBinary::Item> points) {
  return WayPointsBinary::BuildBlocks({std::move(points), {0}}, RouteType::Traffic);
}

inline std::shared_ptr<AI_TrassaBlocks> StraightRoad(int blocks, float block_length) {
  std::vector<WayPointsBinary::Item> points;
  for (int i = 0; i <= blocks; ++i) points.push_back(Point(0, i * block_length, {i + 1}));
  return Graph(std::move(points));
}

}  // namespace kestro
