/*
 * Paints shapes with smooth edges into an array of colours in memory. The filled and stroked
 * shapes reduce to signed distance functions, which FillShape turns into a coverage per pixel and
 * hands to Put; Gradient and Draw give Put full coverage. Put applies `blend`, and drops pixels
 * that fall off the picture or, with `tiling`, wraps them. Shade and Grain write pixels directly,
 * so `blend` has no effect on them or on Mottle, which goes through Shade.
 */
#include "content/bake/toolkit/Painter.h"

#include <utility>

namespace kestro::bake {
namespace {

// The remainder of a negative number is negative in C++, hence the second round: Wrapped(-1, 8) is
// (-1 + 8) % 8 = 7.
int Wrapped(int value, int period) { return (value % period + period) % period; }

float RectDistance(Vec2 point, Rect rect, float corner_radius) {
  const Vec2 offset = point - rect.Center();
  // The first Max folds four quadrants into one. At the centre of a 10 by 10 square with sharp
  // corners `out` is (-5, -5) and the distance -5.
  const Vec2 out = Max(offset, -offset) - rect.Size() / 2 + Vec2::kOne * corner_radius;
  return Max(out, Vec2::kZero).Length() + Min(Max(out.x, out.y), 0) - corner_radius;
}

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
  // The floor keeps a segment of no length from dividing by zero.
  const float along = Dot(point - from, to - from) / Max((to - from).LengthSquared(), 1e-12f);
  return DistanceBetween(point, Lerp(from, to, along));
}

Rect Around(Vec2 low, Vec2 high, float margin) {
  return Rect::FromCorners(low - Vec2::kOne * margin, high + Vec2::kOne * margin);
}

/// Mixes by opacity, so that the colour of a clear pixel does not bleed into its neighbours.
Color Mix(Color a, Color b, float t) {
  const float alpha = Lerp(a.a, b.a, t);
  // Half covering a clear pixel with an opaque colour gives alpha 0.5 and weight 1 * 0.5 / 0.5 =
  // 1, so the new colour is taken whole. Plain `t` avoids dividing by an alpha of 0.
  return Lerp(a, b, alpha > 0 ? b.a * t / alpha : t).WithAlpha(alpha);
}

}  // namespace

float CellNoise(int x, int y, uint32_t seed) {
  uint32_t bits = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u;
  bits += (seed + 1) * 0x9e3779b9u;
  bits = (bits ^ bits >> 16) * 0x7feb352du;
  bits = (bits ^ bits >> 15) * 0x846ca68bu;
  return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

// Blends between random values at whole points. Wrapping those points at `cells` joins opposite
// edges, and doubling `cells` keeps the period whole for the next octave. Three octaves weigh 1 +
// 0.5 + 0.25 = 1.75, which the division takes out again; at least one is needed.
float TilingNoise(Vec2 uv, int cells, int octaves, uint32_t seed) {
  float sum = 0;
  float total = 0;
  float weight = 1;
  for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight /= 2) {
    const Vec2 point = uv * static_cast<float>(cells);
    const int x = FloorToInt(point.x);
    const int y = FloorToInt(point.y);
    const auto at = [&](int dx, int dy) {
      return CellNoise(Wrapped(x + dx, cells), Wrapped(y + dy, cells), seed * 16 + octave);
    };
    const float across = SmoothStep(point.x - x);
    sum += weight * Lerp(Lerp(at(0, 0), at(1, 0), across), Lerp(at(0, 1), at(1, 1), across), SmoothStep(point.y - y));
    total += weight;
  }
  return sum / total;
}

Painter::Painter(int width, int height, Color background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

// Wraps whatever `tiling` says, so callers that must not wrap have to test the bounds first, as
// Put and Shade do.
Color& Painter::At(int x, int y) { return pixels_[Wrapped(y, height_) * width_ + Wrapped(x, width_)]; }
Color Painter::At(int x, int y) const { return pixels_[Wrapped(y, height_) * width_ + Wrapped(x, width_)]; }

void Painter::Put(int x, int y, Color color, float coverage) {
  if (coverage <= 0 || (!tiling && (x < 0 || y < 0 || x >= width_ || y >= height_))) return;
  Color& pixel = At(x, y);
  switch (blend) {
    case Blend::kOver:
      // Alpha moves into the weight and the colour counts as opaque: alpha 0.5 at coverage 0.5
      // weighs 0.25.
      pixel = Mix(pixel, color.WithAlpha(1), coverage * color.a);
      break;
    case Blend::kReplace:
      pixel = Lerp(pixel, color, coverage);
      break;
    case Blend::kMultiply:
      pixel = Lerp(pixel, pixel * color.WithAlpha(1), coverage * color.a);
      break;
    case Blend::kAdd:
      pixel = pixel + color.WithAlpha(0) * (coverage * color.a);
      break;
  }
}

void Painter::FillShape(Rect bounds, const std::function<float(Vec2)>& distance, Color color, float softness) {
  const Rect reach = Around(bounds.Low(), bounds.High(), softness / 2);
  for (int y = FloorToInt(reach.y); y < reach.High().y; ++y) {
    for (int x = FloorToInt(reach.x); x < reach.High().x; ++x) {
      // Taken at the pixel's centre. With softness 1, a distance of -0.5 gives full coverage, 0
      // half and 0.5 none, which is why `reach` extends softness / 2 beyond the bounds.
      Put(x, y, color, Clamp01(0.5f - distance({x + 0.5f, y + 0.5f}) / Max(softness, 1e-3f)));
    }
  }
}

void Painter::FillRect(Rect rect, Color color, float corner_radius) {
  FillShape(
      rect, [&](Vec2 p) { return RectDistance(p, rect, corner_radius); }, color);
}

void Painter::StrokeRect(Rect rect, float width, Color color, float corner_radius) {
  const auto distance = [&](Vec2 p) { return std::abs(RectDistance(p, rect, corner_radius) + width / 2) - width / 2; };
  FillShape(rect, distance, color);
}

void Painter::FillCircle(Vec2 center, float radius, Color color, float softness) {
  const auto distance = [&](Vec2 p) { return DistanceBetween(p, center) - radius; };
  FillShape(Around(center, center, radius), distance, color, softness);
}

void Painter::StrokeCircle(Vec2 center, float radius, float width, Color color) {
  const auto distance = [&](Vec2 p) { return std::abs(DistanceBetween(p, center) - radius) - width / 2; };
  FillShape(Around(center, center, radius + width / 2), distance, color);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  const auto distance = [&](Vec2 p) { return SegmentDistance(p, from, to) - width / 2; };
  FillShape(Around(Min(from, to), Max(from, to), width / 2), distance, color);
}

void Painter::FillPolygon(std::span<const Vec2> outline, Color color) {
  if (outline.empty()) return;
  Rect bounds = Around(outline[0], outline[0], 0);
  for (Vec2 point : outline) bounds = Rect::FromCorners(Min(bounds.Low(), point), Max(bounds.High(), point));
  const auto distance = [&](Vec2 p) {
    float nearest = kInfinity;
    bool inside = false;
    for (Vec2 from = outline.back(); Vec2 to : outline) {
      nearest = Min(nearest, SegmentDistance(p, from, to));
      // Even-odd rule: a side crossed on the way from p towards greater x flips `inside`. Using >
      // for both ends counts a shared corner once and skips level sides, whose zero height cannot
      // be interpolated over.
      if ((from.y > p.y) != (to.y > p.y)) inside ^= p.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, p.y));
      from = to;
    }
    return inside ? -nearest : nearest;
  };
  FillShape(bounds, distance, color);
}

void Painter::Gradient(Rect rect, Color bottom, Color top) {
  for (int y = RoundToInt(rect.y); y < RoundToInt(rect.High().y); ++y) {
    const Color color = Lerp(bottom, top, (y + 0.5f - rect.y) / rect.height);
    for (int x = RoundToInt(rect.x); x < RoundToInt(rect.High().x); ++x) Put(x, y, color, 1);
  }
}

void Painter::Draw(const Painter& picture, Rect rect) {
  // Enough samples for each pixel that a picture drawn smaller stays smooth.
  const int samples = std::max(1, CeilToInt(Max(picture.width_ / rect.width, picture.height_ / rect.height)));
  for (int y = RoundToInt(rect.y); y < RoundToInt(rect.High().y); ++y) {
    for (int x = RoundToInt(rect.x); x < RoundToInt(rect.High().x); ++x) {
      Color average;
      for (int i = 0; i < samples * samples; ++i) {
        const float u = (x + (i % samples + 0.5f) / samples - rect.x) / rect.width;
        const float v = (y + (i / samples + 0.5f) / samples - rect.y) / rect.height;
        // Rounding the rectangle can put samples slightly outside the picture, where At would
        // fetch the opposite edge.
        const Color sample = picture.At(ClampInt(FloorToInt(u * picture.width_), 0, picture.width_ - 1),
                                        ClampInt(FloorToInt(v * picture.height_), 0, picture.height_ - 1));
        average = Mix(average, sample, 1.f / (i + 1));
      }
      Put(x, y, average, 1);
    }
  }
}

void Painter::Shade(Rect rect, const std::function<Color(Vec2, Color)>& shader) {
  for (int y = RoundToInt(rect.y); y < RoundToInt(rect.High().y); ++y) {
    for (int x = RoundToInt(rect.x); x < RoundToInt(rect.High().x); ++x) {
      if (!tiling && !Area().Contains({x + 0.5f, y + 0.5f})) continue;
      At(x, y) = shader({(x + 0.5f - rect.x) / rect.width, (y + 0.5f - rect.y) / rect.height}, At(x, y));
    }
  }
}

void Painter::Mottle(float amount, int cells, int octaves, uint32_t seed) {
  // Noise of 0..1 becomes -1..1, so an amount of 0.2 scales brightness by 0.8 to 1.2.
  Shade([&](Vec2 uv, Color old) { return old.Shaded(1 + amount * (2 * TilingNoise(uv, cells, octaves, seed) - 1)); });
}

void Painter::Grain(float amount, uint32_t seed) {
  for (int i = 0; i < std::ssize(pixels_); ++i) {
    pixels_[i] = pixels_[i].Shaded(1 + amount * (2 * CellNoise(i % width_, i / width_, seed) - 1));
  }
}

}  // namespace kestro::bake
