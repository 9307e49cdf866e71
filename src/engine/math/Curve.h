#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Vector.h"

namespace kestro {

/// A function through cubic Hermite keys, constant beyond its ends and 0 without keys.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float in_slope = 0;
    float out_slope = 0;
  };
  std::vector<Key> keys;  ///< In order of time.

  static Curve Constant(float value) { return {{{0, value}}}; }
  /// Straight lines through (time, value) points.
  static Curve Linear(std::initializer_list<Vec2> points);
  /// A smooth line through (time, value) points that never overshoots them.
  static Curve Smooth(std::initializer_list<Vec2> points);

  float Evaluate(float time) const;
};

}  // namespace kestro
