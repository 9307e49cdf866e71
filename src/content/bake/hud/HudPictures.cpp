/*
 * Paints the HUD's overlays, pointer and map arrow, and has the weapon icons baked along with
 * them. Most shapes are functions of position, evaluated for each pixel, and the wheels' sectors
 * are distance fields. Each wheel gets a plain and a glowing picture from the same outline.
 */
#include "content/bake/hud/HudPictures.h"

#include "content/bake/hud/WeaponIcons.h"
#include "content/bake/hud/WheelShape.h"
#include "content/bake/toolkit/Painter.h"
#include "engine/platform/Format.h"

namespace kestro::bake {

namespace {

constexpr Color kSlate = Color::Hex(0x121926);

/// Strongest in the corners, and clear in the middle. `raggedness` frays its inner edge.
Painter Vignette(Color inner, Color outer, float raggedness) {
  Painter picture(512, 288);
  picture.Shade([&](Vec2 uv, Color) {
    const Vec2 from_center = uv * 2 - Vec2::kOne;
    // The cubic norm lies between a circle and a square: it is 1 at the middle of an edge and
    // about 1.26 in a corner, past the 1.2 where the strength is full.
    const float reach = std::cbrt(std::pow(std::abs(from_center.x), 3.f) + std::pow(std::abs(from_center.y), 3.f));
    const float strength = SmoothStep(InverseLerp(0.55f, 1.2f, reach + (TilingNoise(uv, 9, 4) - 0.5f) * raggedness));
    return Lerp(inner, outer, strength).WithAlpha(strength * outer.a);
  });
  return picture;
}

/// `shade` colours a point by its depth below the outer edge (canvas units).
Painter Sector(const WheelShape& wheel, const std::function<Color(float)>& shade) {
  constexpr int kPixels = 448;
  constexpr float kHalfGap = 3, kRounding = 8;
  const float half_angle = kPi / static_cast<float>(wheel.sectors);
  const Vec2 side_normal{std::cos(half_angle), -std::sin(half_angle)};
  Painter picture(kPixels, kPixels);
  picture.Shade([&](Vec2 uv, Color) {
    // Measured from the wheel's centre, which lies `radius` below the middle of the picture. The
    // fold at x = 0 leaves one side to work out.
    const Vec2 p{std::abs(uv.x - 0.5f) * wheel.side, wheel.radius + (uv.y - 0.5f) * wheel.side};
    const Vec2 beyond =
        Vec2{std::abs(p.Length() - wheel.radius) - wheel.thickness / 2, Dot(p, side_normal) + kHalfGap} +
        Vec2::kOne * kRounding;
    // Distance to the rounded outline, negative inside. On the outer arc, far from the sides,
    // beyond.x is 0 + 8, so the result is 8 + 0 - 8 = 0 and the opacity below is one half.
    const float distance = Max(beyond, Vec2{}).Length() + Min(Max(beyond.x, beyond.y), 0) - kRounding;
    const Color color = shade(wheel.radius + wheel.thickness / 2 - p.Length());
    return color.WithAlpha(color.a * Clamp01(0.5f - distance));
  });
  return picture;
}

void BakeSectors(const Output& output, const WheelShape& wheel) {
  constexpr float kBand = 4;
  // The factor is 0 at depth 4 and 1 at depth 5, so the pale rim turns to slate within one unit.
  const auto plain = [](float depth) { return Lerp(Color::Hex(0xdfe6f0), kSlate, depth - kBand); };
  const auto glow = [&](float depth) {
    return Color::kWhite.WithAlpha(Max(Clamp01(kBand + 3 - depth), Lerp(0.55f, 0.12f, depth / wheel.thickness)));
  };
  output.WriteImage(Format("Hud/{}.png", wheel.picture), Sector(wheel, plain));
  output.WriteImage(Format("Hud/{}Glow.png", wheel.picture), Sector(wheel, glow));
}

/// A dot and four ticks, outlined so that they show on any ground.
Painter AimPointer() {
  constexpr Vec2 kMiddle{48, 48};
  Painter picture(96, 96);
  // The dark pass has to come first: the white one, 5 narrower, then leaves 2.5 of it showing on
  // each side.
  for (const auto& [color, width] : {std::pair{kSlate.WithAlpha(0.7f), 9.f}, {Color::kWhite, 4.f}}) {
    picture.FillCircle(kMiddle, width / 2 + 1, color);
    for (const Vec2 way : {Vec2{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
      picture.Line(kMiddle + way * 16, kMiddle + way * 30, width, color);
    }
  }
  return picture;
}

/// The player on the map, heading up.
Painter Arrow() {
  constexpr Vec2 kOutline[] = {{32, 62}, {55, 8}, {32, 19}, {9, 8}};
  // The clear ground is white as well, so averaging it with the arrow's edge brings in no dark
  // fringe.
  Painter picture(64, 64, Color::kWhite.WithAlpha(0));
  picture.FillPolygon(kOutline, Color::kWhite);
  return picture;
}

}  // namespace

void BakeHudPictures(const Output& output) {
  output.WriteImage("Hud/Blood.png", Vignette(Color::Hex(0xd0141c), Color::Hex(0x6e0008, 0.85f), 0.45f));
  output.WriteImage("Hud/Bonus.png", Vignette(Color::kWhite, Color::kWhite.WithAlpha(0.5f), 0));
  output.WriteImage("Hud/Pointer.png", AimPointer());
  output.WriteImage("Hud/Arrow.png", Arrow());
  BakeWeaponIcons(output);
  BakeSectors(output, kSeatWheel);
  BakeSectors(output, kWeaponWheel);
}

}  // namespace kestro::bake
