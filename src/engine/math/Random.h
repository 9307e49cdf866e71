#pragma once

#include <iterator>

#include "engine/math/Quat.h"

namespace kestro {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed);

  /// The main thread's common source; tests seed it by assigning to it.
  static Random& Shared();

  uint32_t Next();
  /// In 0..1, without 1.
  float Value();
  float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
  /// From `low` up to but without `high`; `low` when that range is empty.
  int RangeInt(int low, int high);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InCircle();
  Vec3 InSphere();
  Vec3 OnSphere();
  Quat Rotation();
  /// One element of a container that is not empty.
  auto& Pick(auto& items) { return items[RangeInt(0, static_cast<int>(std::size(items)))]; }

 private:
  uint64_t state_;
};

/// Smooth noise in 0..1 with features about one unit across.
float SmoothNoise(Vec2 point);

}  // namespace kestro
