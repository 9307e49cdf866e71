/*
 * Paints a panel on a sheet of its own, in degrees and metres, and draws it into the atlas in the
 * destructor. The constructor works out the linear map from a point to a sheet pixel; ToPixel
 * applies it for patches, polygons and strokes, and Wash runs it backwards for each pixel.
 */
#include "content/bake/people/PanelBrush.h"

namespace kestro::bake {

// sheet_ takes its size from place_, so place_ must stay declared before it.
PanelBrush::PanelBrush(Painter& atlas, const Panel& panel, Color ground)
    : atlas_(atlas), place_(panel.pixels), sheet_(ToInt(place_.width), ToInt(place_.height), ground) {
  const Vec2 low = panel.Pixel(0, panel.bottom) - place_.Low();
  const Vec2 size = panel.Pixel(180, panel.top) - place_.Low() - low;
  scale_ = {size.x / 180, size.y / (panel.top - panel.bottom)};
  origin_ = {low.x, low.y - panel.bottom * scale_.y};
}

PanelBrush::~PanelBrush() { atlas_.Draw(sheet_, place_); }

void PanelBrush::Patch(Vec2 low, Vec2 high, Color color) {
  sheet_.FillRect(Rect::FromCorners(ToPixel(low), ToPixel(high)), color);
}

void PanelBrush::Polygon(std::initializer_list<Vec2> outline, Color color) {
  std::vector<Vec2> pixels;
  for (const Vec2 point : outline) pixels.push_back(ToPixel(point));
  sheet_.FillPolygon(pixels, color);
}

void PanelBrush::Stroke(std::initializer_list<Vec2> points, float width, Color color) {
  for (const Vec2* point = points.begin(); point + 1 < points.end(); ++point) {
    sheet_.Line(ToPixel(point[0]), ToPixel(point[1]), width, color);
  }
}

void PanelBrush::Oval(Vec2 centre, Vec2 radii, Color color, float softness) {
  // A softness of 0 still fades over about a pixel: with a smaller radius of 10 pixels, edge is
  // 0.1.
  const float edge = Max(softness, 1 / Min(radii.x * scale_.x, radii.y * scale_.y));
  Wash(color, [&](Vec2 point) {
    const float distance = Vec2{(point.x - centre.x) / radii.x, (point.y - centre.y) / radii.y}.Length();
    return SmoothStep(0.5f + (1 - distance) / edge);
  });
}

void PanelBrush::Wash(Color color, const std::function<float(Vec2)>& cover) {
  sheet_.Shade([&](Vec2 uv, Color old) {
    const Vec2 pixel = Scale(uv, place_.Size()) - origin_;
    // The colour's alpha acts as the strength of the blend, scaled by cover: alpha 0.4 under a
    // cover of 0.5 moves the old colour 0.2 of the way.
    return Lerp(old, color.WithAlpha(1), color.a * cover({pixel.x / scale_.x, pixel.y / scale_.y}));
  });
}

}  // namespace kestro::bake
