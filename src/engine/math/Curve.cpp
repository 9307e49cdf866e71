/*
 * Builds curves from keys and evaluates them. Linear and Smooth both start from LinearKeys, which
 * gives each key the slopes of its straight spans; Smooth then replaces those of the inner keys.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace kestro {

Curve::Curve(std::span<const Key> keys) : count_(keys.size()) {
  if (keys.empty()) return;
  std::shared_ptr<Key[]> copy = std::make_shared_for_overwrite<Key[]>(keys.size());
  std::ranges::copy(keys, copy.get());
  keys_ = std::move(copy);
}

std::vector<Curve::Key> Curve::LinearKeys(std::initializer_list<Vec2> points) {
  std::vector<Key> keys;
  for (const Vec2 point : points) {
    Key key{point.x, point.y};
    if (!keys.empty()) {
      Key& previous = keys.back();
      // One slope serves both ends of the span, so the first in_slope and the last out_slope stay
      // 0.
      key.in_slope = previous.out_slope = (key.value - previous.value) / (key.time - previous.time);
    }
    keys.push_back(key);
  }
  return keys;
}

Curve Curve::Linear(std::initializer_list<Vec2> points) { return Curve(LinearKeys(points)); }

Curve Curve::Smooth(std::initializer_list<Vec2> points) {
  std::vector<Key> keys = LinearKeys(points);
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    // The harmonic mean of the two sides keeps each span monotonic; peaks and troughs are flat.
    Key& key = keys[i];
    const float product = key.in_slope * key.out_slope;
    // Slopes of 1 and 3 become 2 * 3 / 4 = 1.5.
    key.in_slope = key.out_slope = product > 0 ? 2 * product / (key.in_slope + key.out_slope) : 0;
  }
  return Curve(keys);
}

float Curve::Evaluate(float time) const {
  const std::span<const Key> keys = Keys();
  if (keys.empty()) return 0;
  // The negated test also sends a NaN time to the first value. Past both tests, the time has a key
  // on either side, as the search below needs.
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key &from = next[-1], &to = *next;
  if (std::isinf(from.out_slope) || std::isinf(to.in_slope)) return from.value;  // A step.
  const float span = to.time - from.time, t = (time - from.time) / span;
  // The second term bends the curve to the keys' slopes and is 0 at both ends, so the values there
  // are kept.
  return LerpUnclamped(from.value, to.value, SmoothStep(t)) +
         span * t * (1 - t) * (from.out_slope * (1 - t) - to.in_slope * t);
}

}  // namespace kestro
