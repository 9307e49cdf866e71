#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace kestro {

/// A function through cubic Hermite keys, constant beyond its ends and 0 without keys.
///
/// The keys never change once made, so that copies share them: a hundred cars copied from one template read one set
/// of keys, which stays in the cache.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float in_slope = 0;
    float out_slope = 0;
  };

  Curve() = default;
  /// In order of time.
  Curve(std::initializer_list<Key> keys) : Curve(std::span<const Key>(keys.begin(), keys.size())) {}
  explicit Curve(std::span<const Key> keys);

  static Curve Constant(float value) { return {{0, value}}; }
  /// Straight lines through (time, value) points.
  static Curve Linear(std::initializer_list<Vec2> points);
  /// A smooth line through (time, value) points that never overshoots them.
  static Curve Smooth(std::initializer_list<Vec2> points);

  /// In order of time.
  std::span<const Key> Keys() const { return {keys_.get(), count_}; }
  float Evaluate(float time) const;

 private:
  static std::vector<Key> LinearKeys(std::initializer_list<Vec2> points);

  std::shared_ptr<const Key[]> keys_;
  size_t count_ = 0;
};

}  // namespace kestro
