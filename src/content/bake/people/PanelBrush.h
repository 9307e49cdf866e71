#pragma once

#include <initializer_list>

#include "content/bake/people/Atlas.h"
#include "content/bake/toolkit/Painter.h"

namespace kestro::bake {

/// Paints one panel of a person's texture. A point is (degrees from the part's front, height in metres); shapes may
/// run over the panel's edges, and then fill its margin.
class PanelBrush {
 public:
  PanelBrush(Painter& atlas, const Panel& panel, Color ground);
  PanelBrush(const PanelBrush&) = delete;
  /// Copies the panel into the atlas.
  ~PanelBrush();

  void Band(float bottom, float top, Color color) { Patch({-kBeyond, bottom}, {180 + kBeyond, top}, color); }
  void Patch(Vec2 low, Vec2 high, Color color);
  void Polygon(std::initializer_list<Vec2> outline, Color color);
  /// `width` is in pixels.
  void Stroke(std::initializer_list<Vec2> points, float width, Color color);
  /// `softness` is the share of the radius over which it fades.
  void Oval(Vec2 centre, Vec2 radii, Color color, float softness = 0);
  /// Lays `color` on wherever `cover` (0..1) says.
  void Wash(Color color, const std::function<float(Vec2)>& cover);
  /// Uneven like cloth or hair.
  void Roughen(float amount, int cells) { sheet_.Mottle(amount, cells); }

  /// Degrees that lie safely outside the panel.
  static constexpr float kBeyond = 40;

 private:
  Vec2 ToPixel(Vec2 point) const { return origin_ + Scale(point, scale_); }

  Painter& atlas_;
  Rect place_;
  Painter sheet_;
  Vec2 scale_;
  Vec2 origin_;
};

}  // namespace kestro::bake
