#pragma once

#include <cmath>
#include <queue>
#include <unordered_set>
#include <vector>

#include "engine/math/Vector.h"

namespace kestro {

/// Lowers the `dist` of every way point that `start` leads to, to the length of the shortest way there. A `dist` of 0
/// stands for "not reached", so a start on a circuit ends with the length of a lap.
/// `successors(point)` gives pointers, of which the null ones are skipped.
template <class Point>
void LabelDistances(Point& start, float start_distance, auto&& successors) {
  struct Arrival {
    float distance;
    Point* point;
    bool operator<(const Arrival& other) const { return distance > other.distance; }
  };
  // Nearest first: in a grid of streets any other order would relabel the same points over and over.
  std::priority_queue<Arrival> arrivals;
  std::unordered_set<const Point*> reached_at_zero;
  arrivals.push({start_distance, &start});
  while (!arrivals.empty()) {
    const auto [distance, point] = arrivals.top();
    arrivals.pop();
    if (point->dist != 0 && !(distance < point->dist)) continue;
    if (distance == 0 && !reached_at_zero.insert(point).second) continue;
    point->dist = distance;
    for (Point* next : successors(*point)) {
      if (!next) continue;
      const float further = distance + DistanceBetween(point->GetPosW(), next->GetPosW());
      if (std::isfinite(further)) arrivals.push({further, next});
    }
  }
}

}  // namespace kestro
