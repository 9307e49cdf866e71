/*
 * Draws each weapon's silhouette from boxes, polygons and strokes, and writes it as a white
 * picture with a clear ground. The Stencil scales sheet units to pixels and holds the current ink,
 * which stays solid or cutting until Cutting changes it. The drawing functions therefore depend on
 * their order: later shapes cover or cut earlier ones.
 */
#include "content/bake/hud/WeaponIcons.h"

#include <vector>

#include "content/bake/toolkit/Painter.h"
#include "content/bake/weapons/Guns.h"
#include "engine/platform/Format.h"

namespace kestro::bake {

namespace {

/// A silhouette on a sheet of 128 by 64 units, with y up and the muzzle to the right.
class Stencil {
 public:
  // Cutting needs this: the clear ink has to overwrite what is there, where blending it in would
  // change nothing.
  Stencil() { picture.blend = Painter::Blend::kReplace; }

  /// What follows is cut out of what is there, or is solid again.
  void Cutting(bool cutting) { ink_ = cutting ? kBlank : Color::kWhite; }
  void Box(float left, float bottom, float right, float top, float radius = 0.6f) {
    picture.FillRect(Rect::FromCorners(Vec2{left, bottom} * kPixels, Vec2{right, top} * kPixels), ink_,
                     radius * kPixels);
  }
  // Taken by value, as the points are scaled in place.
  void Shape(std::vector<Vec2> outline) {
    for (Vec2& point : outline) point *= kPixels;
    picture.FillPolygon(outline, ink_);
  }
  // Each pair of neighbouring points makes one line, so fewer than two points draw nothing.
  void Stroke(const std::vector<Vec2>& points, float width) {
    for (size_t i = 1; i < points.size(); ++i) {
      picture.Line(points[i - 1] * kPixels, points[i] * kPixels, width * kPixels, ink_);
    }
  }

  Painter picture{128 * kPixels, 64 * kPixels, kBlank};

 private:
  static constexpr int kPixels = 4;  ///< To a unit.
  static constexpr Color kBlank{1, 1, 1, 0};

  Color ink_ = Color::kWhite;
};

void DrawFist(Stencil& icon) {
  icon.Shape({{51, 4}, {76, 4}, {76, 12}, {86, 24}, {86, 38}, {43, 38}, {43, 22}, {51, 12}});
  // Each finger first clears a margin of 1.8 and then fills itself in. The first ends at 42 + 9.7
  // = 51.7, just where the second's cut begins (53.5 - 1.8), so the gap is 1.8 and no finger is
  // trimmed by the next.
  for (int finger = 0; finger < 4; ++finger) {
    const float left = 42 + 11.5f * static_cast<float>(finger);
    const float top = 59 - 1.6f * Square(static_cast<float>(finger) - 1.2f);
    icon.Cutting(true);
    icon.Box(left - 1.8f, 30.2f, left + 11.5f, top, 6);
    icon.Cutting(false);
    icon.Box(left, 32, left + 9.7f, top, 4.8f);
  }
  // The thumb comes last, to lie over the fingers. Cut 14 wide and filled 10.4 wide, it keeps the
  // same margin of 1.8.
  icon.Cutting(true);
  icon.Stroke({{42, 32}, {59, 32}}, 14);
  icon.Cutting(false);
  icon.Stroke({{50, 18}, {41, 27}, {42, 32}, {59, 32}}, 10.4f);
}

void DrawPistol(Stencil& icon) {
  icon.Box(32, 43, 98, 55, 2);
  icon.Box(96, 46, 101, 52);
  icon.Box(35, 54, 39, 57.5f);
  icon.Box(92, 54, 95, 57.5f);
  icon.Shape({{27, 41.5f}, {95, 41.5f}, {93, 36}, {56, 36}, {49, 11}, {50, 7}, {29, 7}, {28, 11}, {36, 33}, {34, 37}});
  icon.Stroke({{72, 37}, {71, 28}, {68, 25.5f}, {53, 25.5f}}, 2.6f);
  icon.Stroke({{60, 36}, {60, 32}, {62, 29.5f}}, 2.2f);
  // The cuts come at the end, as the ink is not set back to solid.
  icon.Cutting(true);
  for (const float x : {38.f, 42.f, 46.f}) icon.Stroke({{x, 45.5f}, {x + 1, 52}}, 1.4f);
  icon.Box(63, 50, 76, 52.5f, 1);
}

void DrawSubMachineGun(Stencil& icon) {
  icon.Box(30, 39, 94, 54, 2.5f);
  icon.Box(93, 43, 99, 51, 1);
  icon.Box(98, 45, 112, 49.4f);
  icon.Box(34, 53, 39, 58, 1);
  icon.Box(86, 53, 90, 59, 1);
  icon.Box(60, 53, 67, 57, 1.5f);
  icon.Box(77, 34.5f, 93, 40, 2);
  icon.Shape({{48, 40}, {62, 40}, {61, 18}, {48, 18}, {50, 32}});
  // Stops at 16.6, short of the grip's lower edge at 18, so that a seam of 1.4 shows without a
  // cut.
  icon.Box(51, 3, 59.5f, 16.6f, 1);
  icon.Stroke({{73, 39}, {73, 31}, {71, 29}, {61, 29}}, 2.3f);
  icon.Stroke({{65.5f, 39}, {66.5f, 33.5f}}, 2);
  icon.Stroke({{31, 47}, {15, 47}, {15, 32}}, 3.2f);
  icon.Cutting(true);
  icon.Stroke({{36, 43.5f}, {70, 43.5f}}, 1.4f);
  for (const float x : {78.f, 83.f, 88.f}) icon.Stroke({{x, 44}, {x, 49.5f}}, 2);
}

void DrawRifle(Stencil& icon) {
  icon.Shape({{2, 42}, {16, 42.5f}, {20, 41}, {31, 44}, {31, 36.5f}, {3, 28}});
  // Parts are set 1.2 apart to read as separate pieces: the stock ends at 31 and this begins at
  // 32.2, just as it ends at 74 and the next begins at 75.2.
  icon.Shape({{32.2f, 36}, {32.2f, 44.5f}, {36, 48}, {67, 48}, {68, 50}, {74, 49}, {74, 36}});
  icon.Box(75.2f, 37, 94, 43.4f, 1.6f);
  icon.Box(75.2f, 44.6f, 91, 48.6f, 1.6f);
  icon.Stroke({{90, 46.6f}, {102, 46.6f}, {106, 42}}, 2.4f);
  icon.Box(93, 40, 122, 42.8f);
  icon.Box(120, 39.3f, 126, 43.5f);
  icon.Shape({{113.5f, 42}, {118.5f, 42}, {118, 50}, {116, 50}});
  icon.Shape({{37, 37}, {45, 37}, {39.5f, 20}, {32, 21.5f}});
  icon.Stroke({{43, 30}, {52, 30}, {53.5f, 36}}, 1.8f);
  icon.Shape({{57, 35}, {67, 35}, {68.5f, 28}, {72, 22}, {77, 17}, {70, 10}, {63, 17}, {59, 25}});
  icon.Cutting(true);
  icon.Stroke({{50, 43.6f}, {66, 43.6f}}, 1.6f);
}

/// The pistol alone in a square, for the maps.
Painter GunMarker() {
  Stencil icon;
  DrawPistol(icon);
  Painter marker(96, 96, Color::kWhite.WithAlpha(0));
  // Keeps the sheet's 2:1 shape at 1.125 pixels to a unit. The pistol, from x = 27 to 101, lands
  // at about 8 to 92 of the 96 pixels, and the sheet's empty sides hang over the edges.
  marker.Draw(icon.picture, {-22, 11, 144, 72});
  return marker;
}

}  // namespace

void BakeWeaponIcons(const Output& output) {
  const std::pair<std::string_view, void (*)(Stencil&)> icons[] = {{"Hand", DrawFist},
                                                                   {kPistol.name, DrawPistol},
                                                                   {kSubMachineGun.name, DrawSubMachineGun},
                                                                   {kRifle.name, DrawRifle}};
  for (const auto& [name, draw] : icons) {
    // A new one for each icon, since a drawing may leave the last one's ink on cutting.
    Stencil icon;
    draw(icon);
    output.WriteImage(Format("Hud/Weapon{}.png", name), icon.picture);
  }
  output.WriteImage("Hud/GunMarker.png", GunMarker());
}

}  // namespace kestro::bake
