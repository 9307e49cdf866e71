#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/UiGraphic.h"

namespace kestro {

/// The outline of a plain panel, in canvas units.
struct PanelShape {
  float corner_radius = 0;  ///< At most half the shorter side is used, so a large one makes a pill or a disc.
  float stroke = 0;         ///< When above 0, only a rim of this width is drawn.
  float softness = 0;       ///< The edge fades inwards over this distance, for shadows and glows.
};

/// Multiplies a graphic's colour, changing across its rectangle.
struct Gradient {
  Color from = Color::kWhite;  ///< At the top, or at the left.
  Color to = Color::kWhite;
  bool horizontal = false;
};

/// How much of an image is shown.
struct Fill {
  enum class Kind { kFromLeft, kFromRight, kFromBottom, kFromTop, kClockwise };

  float amount = 1;  ///< 0..1.
  Kind kind = Kind::kFromLeft;
  float start_degrees = 0;  ///< Where a clockwise fill begins, clockwise from the top.
};

/// A sprite, or without one a panel of plain colour.
class UiImage : public UiGraphic {
 public:
  std::shared_ptr<Sprite> sprite;
  bool keep_aspect = false;  ///< Fits the sprite into the rectangle instead of stretching it. Icons always do.
  PanelShape shape;          ///< Without a sprite only.
  Gradient gradient;
  Fill fill;

  /// Adds a panel to the rectangle's object.
  static UiImage& AddTo(UiRect& rect, Color color, float corner_radius = 0);
  /// Adds an icon of the icon font to the rectangle's object.
  static UiImage& AddIconTo(UiRect& rect, std::string_view icon, Color color = Color::kWhite);

  void Paint(Painter& painter, const Rect& area) const override;
};

/// A texture or a render texture as it is. Without one it draws nothing.
class UiTexture : public UiGraphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};  ///< The part that is shown, from the bottom left.
  bool opaque = false;  ///< Ignores the texture's alpha, which also makes a large picture much cheaper.
  bool crop = false;    ///< Keeps the picture's proportions, cutting off what overhangs the rectangle.

  void Paint(Painter& painter, const Rect& area) const override;
};

/// Frosted glass: shows the blurred scene behind its rectangle while a `BackgroundBlur` is running, else nothing.
class UiBlur : public UiGraphic {
 public:
  void Paint(Painter& painter, const Rect& area) const override;
};

}  // namespace kestro
