#include "content/bake/effects/Sprites.h"

#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Painter.h"

namespace kestro::bake {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

Color Grey(float level, float opacity) { return {level, level, level, Clamp01(opacity)}; }

/// 0 up to `from`, 1 from `to` on.
float Ramp(float from, float to, float value) { return SmoothStep(InverseLerp(from, to, value)); }

/// 0 in the middle of the picture, 1 at the middle of its edges.
float Radius(Vec2 uv) { return 2 * DistanceBetween(uv, kMiddle); }

Painter Shaded(int size, const std::function<Color(Vec2)>& shader) {
  Painter picture(size, size);
  picture.Shade([&](Vec2 uv, Color) { return shader(uv); });
  return picture;
}

Color Cloud(Vec2 uv) {
  const float billow = TilingNoise(uv, 4, 4, 3);
  return Grey(Clamp01(0.45f + 0.9f * billow),
              Ramp(0.95f, 0.3f, Radius(uv) + 0.7f * (0.5f - billow)) * Ramp(1, 0.8f, Radius(uv)));
}

/// Ragged, and redder towards its edge.
Color Flame(Vec2 uv) {
  const float heat =
      Ramp(0.95f, 0.1f, Radius(uv) + 0.9f * (0.5f - TilingNoise(uv, 5, 3, 8))) * Ramp(1, 0.8f, Radius(uv));
  return {1, 0.35f + 0.65f * heat, 0.1f + 0.9f * heat * heat, Clamp01(heat * 1.8f)};
}

Painter Shard() {
  Painter picture(32, 32, Grey(1, 0));
  picture.FillPolygon(std::array<Vec2, 4>{{{3, 6}, {20, 2}, {29, 27}, {11, 19}}}, Grey(0.75f, 1));
  picture.FillPolygon(std::array<Vec2, 3>{{{3, 6}, {20, 2}, {29, 27}}}, Grey(1, 1));
  return picture;
}

Color BulletHole(Vec2 uv) {
  const float ragged = Radius(uv) + 0.45f * (0.5f - TilingNoise(uv, 7, 2, 5));
  // The dark middle is two fifths of the sprite across, so that a hole still shows from the far side of a street.
  const float hole = Ramp(0.46f, 0.34f, Lerp(Radius(uv), ragged, 0.4f));
  return Grey(0.16f - 0.14f * hole, hole + 0.6f * Ramp(0.85f, 0.45f, ragged));
}

Painter GlassHole() {
  constexpr int kCracks = 11;
  constexpr Vec2 kCenter{64, 64};
  Random random = RandomFor("GlassHole");
  Painter picture(128, 128, Grey(1, 0));
  for (int i = 0; i < kCracks; ++i) {
    const auto towards = [](float turns) { return Vec2{std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)}; };
    const float turns = (static_cast<float>(i) + random.Range(-0.3f, 0.3f)) / kCracks;
    const float ring = random.Range(16.f, 30.f);
    picture.Line(kCenter, kCenter + towards(turns) * random.Range(36.f, 62.f), 1.6f, Grey(1, 0.8f));
    picture.Line(kCenter + towards(turns) * ring, kCenter + towards(turns + 1.f / kCracks) * ring, 1.2f, Grey(1, 0.6f));
  }
  picture.FillCircle(kCenter, 10, Grey(1, 1), 5);
  return picture;
}

float TrackEdge(Vec2 uv) { return Ramp(0.5f, 0.36f, std::abs(uv.x - 0.5f)); }

/// Streaks of rubber, with the grooves of the tyre between them.
Color SkidMark(Vec2 uv) {
  const float grooves = 0.8f + 0.2f * std::cos(uv.x * 8 * kPi + kPi);
  return Grey(1, TrackEdge(uv) * grooves * (0.6f + 0.6f * TilingNoise({uv.x, 0}, 16, 2, 2)));
}

/// The chevrons that a rolling tyre presses into soft ground.
Color Tread(Vec2 uv) {
  const float lugs = Ramp(-0.4f, 0.4f, std::sin((uv.y + 0.4f * std::abs(uv.x - 0.5f)) * 8 * kPi));
  return Grey(1, TrackEdge(uv) * (0.45f + 0.3f * lugs + 0.35f * TilingNoise(uv, 8, 2, 4)));
}

}  // namespace

void BakeSprites(const Output& output) {
  output.WriteImage(sprites::kCloud, Shaded(128, Cloud));
  output.WriteImage(sprites::kFlame, Shaded(128, Flame));
  output.WriteImage(sprites::kShard, Shard());
  output.WriteImage(sprites::kBulletHole, Shaded(64, BulletHole));
  output.WriteImage(sprites::kGlassHole, GlassHole());
  output.WriteImage(sprites::kSkidMark, Shaded(64, SkidMark));
  output.WriteImage(sprites::kTread, Shaded(64, Tread));
}

}  // namespace kestro::bake
