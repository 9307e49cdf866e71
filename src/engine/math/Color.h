#pragma once

#include "engine/math/Vector.h"

namespace kestro {

/// A colour as it is picked and shown (sRGB), in unclamped floats.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static const Color kClear, kBlack, kWhite, kGrey, kRed, kGreen, kBlue, kYellow;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  /// All three in 0..1; the hue wraps.
  static Color FromHsv(float hue, float saturation, float value);

  Vec3 Hsv() const;
  Color ToLinear() const;
  Color ToSrgb() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Brighter or darker, with the same alpha.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color Color::kClear{0, 0, 0, 0}, Color::kBlack{0, 0, 0}, Color::kWhite{1, 1, 1},
    Color::kGrey{0.5f, 0.5f, 0.5f}, Color::kRed{1, 0, 0}, Color::kGreen{0, 1, 0}, Color::kBlue{0, 0, 1},
    Color::kYellow{1, 0.92f, 0.016f};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * Clamp01(t); }

/// A colour in four bytes.
struct Color8 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  /// Clamps and rounds.
  static Color8 From(Color color);
  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  constexpr bool operator==(const Color8&) const = default;
};

}  // namespace kestro
