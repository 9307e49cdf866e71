/*
 * Turns images, textures and background blur into painter calls, coloured by `Tint`. An image with
 * a sprite shows its icon or else its texture; one without shows the material's main texture or
 * else a panel. Nothing is kept between calls, so changed fields show at the next painting.
 */
#include "engine/canvas/UiImage.h"

#include "engine/canvas/drawing/Painter.h"
#include "engine/platform/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"

namespace kestro {
namespace {

/// The largest rectangle with the proportions of `shape` in the middle of `area`.
Rect Fitted(const Rect& area, Vec2 shape) {
  // A square shape in an area of 200 x 100 gives half a side of 50, so a square of 100 in the
  // middle.
  const Vec2 half = shape * (Min(area.width / shape.x, area.height / shape.y) / 2);
  return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

}  // namespace

UiImage& UiImage::AddTo(UiRect& rect, Color color, float corner_radius) {
  UiImage& image = rect.Object().Add<UiImage>();
  image.color = color;
  image.shape.corner_radius = corner_radius;
  return image;
}

UiImage& UiImage::AddIconTo(UiRect& rect, std::string_view icon, Color color) {
  UiImage& image = AddTo(rect, color);
  image.sprite = Sprite::FromIcon(icon);
  return image;
}

void UiImage::Paint(Painter& painter, const Rect& area) const {
  Brush brush{.area = area, .color = Tint(), .gradient = gradient, .fill = fill};
  if (!sprite) {
    if (const auto texture = material ? material->MainTexture() : nullptr) {
      return painter.Picture(brush, *texture, {0, 0, 1, 1}, false);
    }
    painter.Panel(brush, shape);
  } else if (sprite->icon) {
    brush.area = Fitted(area, Vec2::kOne);
    painter.Icon(brush, sprite->icon);
  } else if (sprite->texture) {
    if (keep_aspect) brush.area = Fitted(area, sprite->region.Size());
    painter.Sliced(brush, *sprite);
  }
}

void UiTexture::Paint(Painter& painter, const Rect& area) const {
  if (!texture) return;
  const Vec2 pixels{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  // Cropping fits the area's proportions into `uv`. A 200 x 100 texture in a square area of 100
  // gives the shape 0.5 x 1, which shows `uv.x` from 0.25 to 0.75 at full height.
  const Rect shown = crop ? Fitted(uv, {area.width / pixels.x, area.height / pixels.y}) : uv;
  painter.Picture({.area = area, .color = Tint()}, *texture, shown, opaque);
}

void UiBlur::Paint(Painter& painter, const Rect& area) const {
  const Texture* blurred = render::BlurredBackground().get();
  if (!blurred) return;
  // Corners 0 and 2 are the bottom left and top right in pixels; their shares of the screen pick
  // the part behind the rectangle.
  const auto corners = Rectangle().WorldCorners();
  const Vec2 screen = display::Size();
  const auto share = [&](Vec3 corner) { return Vec2{corner.x / screen.x, corner.y / screen.y}; };
  painter.Picture({.area = area, .color = Tint()}, *blurred, Rect::FromCorners(share(corners[0]), share(corners[2])),
                  true);
}

}  // namespace kestro
