#include "engine/math/Curve.h"

#include <algorithm>

namespace kestro {

Curve Curve::Linear(std::initializer_list<Vec2> points) {
  Curve curve;
  for (const Vec2 point : points) {
    Key key{point.x, point.y};
    if (!curve.keys.empty()) {
      Key& previous = curve.keys.back();
      key.in_slope = previous.out_slope = (key.value - previous.value) / (key.time - previous.time);
    }
    curve.keys.push_back(key);
  }
  return curve;
}

Curve Curve::Smooth(std::initializer_list<Vec2> points) {
  Curve curve = Linear(points);
  for (size_t i = 1; i + 1 < curve.keys.size(); ++i) {
    // The harmonic mean of the two sides keeps each span monotonic; peaks and troughs are flat.
    Key& key = curve.keys[i];
    const float product = key.in_slope * key.out_slope;
    key.in_slope = key.out_slope = product > 0 ? 2 * product / (key.in_slope + key.out_slope) : 0;
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key &from = next[-1], &to = *next;
  if (std::isinf(from.out_slope) || std::isinf(to.in_slope)) return from.value;  // A step.
  const float span = to.time - from.time, t = (time - from.time) / span;
  return LerpUnclamped(from.value, to.value, SmoothStep(t)) +
         span * t * (1 - t) * (from.out_slope * (1 - t) - to.in_slope * t);
}

}  // namespace kestro
