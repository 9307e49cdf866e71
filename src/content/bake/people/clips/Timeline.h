#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "content/bake/people/clips/Stance.h"
#include "engine/math/Curve.h"

namespace kestro::bake {

/// A clip before it is sampled.
struct Performance {
  std::string name;
  float length = 0;  ///< s.
  std::function<Stance(float time)> stance_at;
  std::vector<std::pair<float, std::string>> events;
};
using Performances = std::vector<Performance>;

/// Key stances, joined by curves that never overshoot: what two keys have in common stands still between them.
class Timeline {
 public:
  explicit Timeline(const Stance& first) : keys_{{0, first}} {}

  /// Adds a key, later than all others, and returns it for changes.
  Stance& Key(float time, const Stance& stance) { return keys_.emplace_back(time, stance).second; }
  /// The same, starting from the last key.
  Stance& Key(float time) { return Key(time, keys_.back().second); }

  Performance Perform(std::string name) const;

 private:
  std::deque<std::pair<float, Stance>> keys_;
};

/// A sine with period 1.
inline float Wave(float phase) { return std::sin(2 * kPi * phase); }

}  // namespace kestro::bake
