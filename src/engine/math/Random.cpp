/*
 * Every draw comes from Next, which advances a single 64-bit state, so results depend on the seed
 * and the order of calls. SmoothNoise keeps no state and depends on its point alone.
 */
#include "engine/math/Random.h"

#include <glm/gtc/noise.hpp>

#include <random>

namespace kestro {

Random::Random(uint64_t seed) : state_(seed) {}

Random& Random::Shared() {
  static Random shared(std::random_device{}());
  return shared;
}

uint32_t Random::Next() {
  // SplitMix64: neighbouring seeds give unrelated sequences.
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

// A float holds 24 bits exactly, so the result can't round up to 1.
float Random::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

int Random::RangeInt(int low, int high) {
  if (high <= low) return low;
  const auto count = static_cast<uint64_t>(int64_t{high} - low);
  // The high half of the product scales the draw: with a count of 6, 2^31 gives 3.
  return static_cast<int>(low + static_cast<int64_t>(Next() * count >> 32));
}

Vec2 Random::InCircle() {
  const float angle = Range(0, 2 * kPi);
  // The square root spreads points evenly by area; without it they would crowd the center.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::InSphere() {
  const Vec3 direction = OnSphere();
  return direction * std::cbrt(Value());
}

Vec3 Random::OnSphere() {
  // Slices of equal height have equal area on a sphere, so an even height gives even points.
  const float height = Range(-1, 1), angle = Range(0, 2 * kPi);
  return FromXZ(Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(1 - Square(height)), height);
}

Quat Random::Rotation() {
  // A separate statement fixes the order of the draws, which C++ leaves open between operands.
  const Quat aim = Quat::Looking(OnSphere());
  return aim * Quat::AboutAxis(Vec3::kForward, Range(0, 360));
}

float SmoothNoise(Vec2 point) { return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(point.x, point.y))); }

}  // namespace kestro
