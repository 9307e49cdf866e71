/*
 * Packs a unit quaternion into 32 bits by leaving out its largest component, which Decompress
 * rebuilds from the unit length.
 */
#include "game/net/NetCompress.h"

#include <algorithm>
#include <array>

namespace kestro {

namespace {

constexpr int kBits = 10;
constexpr int kSteps = 1 << kBits;

}  // namespace

uint32_t NetCompress::Rotation::Compress(Quat rotation) {
  const std::array parts = {rotation.x, rotation.y, rotation.z, rotation.w};
  const auto largest = std::ranges::max_element(parts, {}, [](float part) { return std::abs(part); });
  auto word = static_cast<uint32_t>(largest - parts.begin());
  for (const float& part : parts) {
    if (&part == largest) continue;
    // Negating all four components gives the same rotation, so the dropped one can be made
    // positive and needs no sign bit.
    const float share = (part * Sign(*largest) - Minimum) / (Maximum - Minimum);
    // A zero part has share 0.5 and becomes step 512, which decodes to 0 again. The clamp keeps
    // Maximum at 1023, within ten bits.
    word = word << kBits | ClampInt(FloorToInt(share * kSteps + 0.5f), 0, kSteps - 1);
  }
  return word;
}

Quat NetCompress::Rotation::Decompress(uint32_t word) {
  const int largest = static_cast<int>(word >> 3 * kBits);
  Vec4 parts;
  // Compress pushed the parts in from x to w, so they come off the low end in reverse.
  for (int i = 3; i >= 0; --i) {
    if (i == largest) continue;
    parts[i] = LerpUnclamped(Minimum, Maximum, static_cast<float>(word % kSteps) / kSteps);
    word >>= kBits;
  }
  parts[largest] = std::sqrt(Max(1 - Dot(parts, parts), 0));
  return {parts.x, parts.y, parts.z, parts.w};
}

}  // namespace kestro
