/*
 * Converts colours between sRGB and linear light, to and from hue, saturation and value, and down
 * to bytes. The sRGB conversions leave alpha alone.
 */
#include "engine/math/Color.h"

namespace kestro {
namespace {

float Decode(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
float Encode(float v) { return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f; }
uint8_t ToByte(float v) { return static_cast<uint8_t>(ToInt(Clamp01(v) * 255 + 0.5f)); }

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    // The channels share one trapezoid over six hue sectors, shifted by their offsets. Hue 0 at
    // full saturation gives sectors 5, 3 and 1: red keeps the whole value, green and blue drop to
    // 0.
    const float sector = Wrap(offset + hue * 6, 6);
    return value * (1 - saturation * Clamp01(Min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1)};
}

Vec3 Color::Hsv() const {
  const float value = Max(r, Max(g, b));
  const float chroma = value - Min(r, Min(g, b));
  // Greys and black have no hue, and the divisions below need both numbers above 0.
  if (chroma <= 0 || value <= 0) return {0, 0, value};
  const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
  return {Wrap(sector / 6, 1), chroma / value, value};
}

Color Color::ToLinear() const { return {Decode(r), Decode(g), Decode(b), a}; }
Color Color::ToSrgb() const { return {Encode(r), Encode(g), Encode(b), a}; }
Color8 Color8::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

}  // namespace kestro
