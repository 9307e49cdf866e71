#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace kestro::bake {

/// Smooth noise in 0..1 that repeats with period 1, with `cells` features across and finer ones for each octave.
float TilingNoise(Vec2 uv, int cells, int octaves = 1, uint32_t seed = 0);
/// An unrelated value in 0..1 for each pair of integers.
float CellNoise(int x, int y, uint32_t seed = 0);

enum class Typeface { kRegular, kMedium, kBold, kIcons };

/// An RGBA picture to paint on, with smooth edges. Positions are pixels from the bottom left, y up, like texture
/// coordinates.
class Painter {
 public:
  enum class Blend {
    kOver,      ///< The colour's alpha is its opacity.
    kReplace,   ///< Writes alpha too: for masks kept in alpha, and for cutting holes.
    kMultiply,  ///< Leaves alpha alone, as adding does.
    kAdd,
  };

  Painter(int width, int height, Color background = Color::kClear);

  Blend blend = Blend::kOver;
  bool tiling = false;  ///< What leaves one edge comes back in at the other.

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Area() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
  /// Wraps around.
  Color& At(int x, int y);
  Color At(int x, int y) const;

  void FillRect(Rect rect, Color color, float corner_radius = 0);
  /// The line lies inside the rectangle.
  void StrokeRect(Rect rect, float width, Color color, float corner_radius = 0);
  void FillCircle(Vec2 center, float radius, Color color, float softness = 1);
  void StrokeCircle(Vec2 center, float radius, float width, Color color);
  /// With round ends.
  void Line(Vec2 from, Vec2 to, float width, Color color);
  void FillPolygon(std::span<const Vec2> outline, Color color);
  void Gradient(Rect rect, Color bottom, Color top);
  /// Any shape within `bounds`, given by its signed distance in pixels, negative inside.
  void FillShape(Rect bounds, const std::function<float(Vec2)>& distance, Color color, float softness = 1);
  /// One line of UTF-8, centred in `box`, with capitals as high as it unless that would be too wide.
  void Text(std::string_view text, Rect box, Color color, Typeface typeface = Typeface::kBold);
  /// Stretches another picture over a rectangle.
  void Draw(const Painter& picture, Rect rect);

  /// Replaces each pixel by a function of its place in the rectangle (0..1) and its colour.
  void Shade(Rect rect, const std::function<Color(Vec2 uv, Color old)>& shader);
  void Shade(const std::function<Color(Vec2 uv, Color old)>& shader) { Shade(Area(), shader); }
  /// Varies the brightness by up to `amount` either way: in tiling clouds, or from pixel to pixel.
  void Mottle(float amount, int cells, int octaves = 3, uint32_t seed = 0);
  void Grain(float amount, uint32_t seed = 0);

 private:
  void Put(int x, int y, Color color, float coverage);

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace kestro::bake
