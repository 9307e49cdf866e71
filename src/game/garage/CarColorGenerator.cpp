/*
 * Draws a paint colour by weight from the scene's table and varies it slightly, with a wholly
 * random colour at every 21st draw.
 */
#include "game/garage/CarColorGenerator.h"

#include "game/core/math/mRandom.h"

namespace kestro {
namespace {

Color Varied(Color color) {
  const float spread = mRandom::Range(0.1f, 0.3f);
  Vec3 hsv = color.Hsv();
  for (int i = 0; i < 3; ++i) hsv[i] += mRandom::Range(-spread, spread);
  return Color::FromHsv(hsv.x, hsv.y, hsv.z);
}

}  // namespace

void CarColorGenerator::WhenCreated() {
  me = this;
  for (const ColorVal& entry : colors) maxPercent = Max(maxPercent, entry.percent);
}

Color CarColorGenerator::AnyColor() { return {mRandom::Range01(), mRandom::Range01(), mRandom::Range01()}; }

Color CarColorGenerator::Gen() {
  constexpr int kBetweenRandomOnes = 20;
  if (--genCount < 0) {
    genCount = kBetweenRandomOnes;
    return AnyColor();
  }
  // An entry passes if its percent beats the threshold: with a maximum of 10, an entry of 2 passes
  // about one time in five.
  const float threshold = mRandom::Range(0.f, maxPercent);
  const auto count = static_cast<int>(colors.size());
  const int start = mRandom::Range(0, count);
  for (int step = 1; step <= count; ++step) {
    // Wraps around the table: with 5 entries and start 3 it tries 4, 0, 1, 2, 3.
    const ColorVal& entry = colors[(start + step) % count];
    if (entry.percent > threshold) return Varied(entry.color);
  }
  return Color::kGrey;
}

}  // namespace kestro
