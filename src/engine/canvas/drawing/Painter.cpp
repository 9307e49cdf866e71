/*
 * Turns panels, sprites, pictures, icons and text into coloured triangles of a draw list. `Begin`
 * stores the transform and context of one graphic, and the calls after it depend on both. A shape
 * checks and snaps its brush where needed, picks the draw state with `Use` and is split into
 * quads; `Quad` cuts these to the brush's fill, and `Emit` transforms the points and appends them
 * to the last batch or a new one. Corners and letters take their texture coordinates from the
 * atlas on the way.
 */
#include "engine/canvas/drawing/Painter.h"

#include "engine/canvas/drawing/Fonts.h"
#include "engine/render/Texture.h"

namespace kestro {
namespace {

using Source = DrawList::Source;

/// A world canvas has no pixels of its own; this much detail is rasterised for each of its units.
constexpr float kWorldPixelsPerUnit = 2;
/// From this many pixels on, not reading the atlas saves a software rasteriser more than another draw costs it.
constexpr float kLargeArea = 40'000;
/// Up to this em (pixels), letters are placed between pixels and rasterised at their exact size.
constexpr float kSmallLetter = 40;

Rect ScreenBounds(const Mat4& to_world, const Rect& area) {
  const Bounds box = Bounds{{area.x, area.y, 0}, {area.High().x, area.High().y, 0}}.Transformed(to_world);
  return Rect::FromCorners(box.min.XY(), box.max.XY());
}

// Zero degrees point up and 90 to the right.
Vec2 Clockwise(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

Color ColorAt(const Brush& brush, Vec2 point) {
  const Gradient& gradient = brush.gradient;
  // With equal ends the area is not divided by, so it may even have no size.
  if (gradient.from == gradient.to) return brush.color * gradient.from;
  const Rect& area = brush.area;
  // A vertical gradient starts at the top edge, where this is 0.
  const float along = gradient.horizontal ? (point.x - area.x) / area.width : 1 - (point.y - area.y) / area.height;
  return brush.color * Lerp(gradient.from, gradient.to, along);
}

}  // namespace

/// A quad, and what remains of it after up to two cuts.
struct Painter::Polygon {
  // Cutting a convex polygon adds at most one point, so two cuts of a quad leave six at most.
  std::array<Point, 8> points;
  int count = 0;

  /// Keeps the side of the line through `origin` that `normal` points to.
  Polygon Cut(Vec2 origin, Vec2 normal) const {
    // Goes round the edges, keeping each corner on the wanted side and adding a point where an
    // edge crosses the line.
    Polygon kept;
    for (int i = 0; i < count; ++i) {
      const Point &a = points[i], &b = points[(i + 1) % count];
      const float side_a = Dot(a.position - origin, normal), side_b = Dot(b.position - origin, normal);
      if (side_a >= 0) kept.points[kept.count++] = a;
      // A corner exactly on the line gives a product of 0, so it is kept once and not added again
      // as a crossing.
      if (side_a * side_b < 0) {
        // Distances of 3 and -1 put the crossing at 0.75 of the edge.
        const float t = side_a / (side_a - side_b);
        kept.points[kept.count++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)};
      }
    }
    return kept;
  }
};

bool Painter::Begin(const Mat4& to_world, const Context& context) {
  to_world_ = to_world;
  context_ = context;
  const Vec3 right = to_world.columns[0].XYZ(), up = to_world.columns[1].XYZ();
  // The sum is finite only if every part is. A flattened axis would later be divided by. After a
  // false result the scale and alignment still belong to an earlier graphic, so nothing may be
  // painted.
  if (!(right + up + to_world.Position()).IsFinite() || right.LengthSquared() == 0 || up.LengthSquared() == 0) {
    return false;
  }
  // The larger axis counts, so a stretched graphic is rasterised finely enough for both.
  pixels_per_unit_ = context.in_world ? kWorldPixelsPerUnit : Max(right.Length(), up.Length());
  constexpr float kTilt = 1e-4f;
  // Snapping and letter phases work on each axis alone, so they need a transform without rotation.
  // A quarter turn has no x in `right` and fails the test too.
  aligned_ =
      !context.in_world && std::abs(right.y) < kTilt * std::abs(right.x) && std::abs(up.x) < kTilt * std::abs(up.y);
  return true;
}

// Narrows the clip for what is painted until the next `Begin`.
void Painter::ClipTo(const Rect& area) { context_.clip = Narrowed(context_, to_world_, area); }

std::optional<Rect> Painter::Narrowed(const Context& context, const Mat4& to_world, const Rect& area) {
  // A clip is a rectangle of screen pixels, which a world canvas does not have.
  if (context.in_world) return std::nullopt;
  const Rect own = ScreenBounds(to_world, area);
  const Rect outer = context.clip.value_or(own);
  const Vec2 low = Max(own.Low(), outer.Low());
  // Areas that do not meet give an empty clip instead of a negative size: 0 to 10 within 20 to 30
  // becomes 20 to 20.
  return Rect::FromCorners(low, Max(low, Min(own.High(), outer.High())));
}

bool Painter::IsHidden(const Rect& area) const {
  return context_.clip && !context_.clip->Overlaps(ScreenBounds(to_world_, area));
}

Vec2 Painter::Snapped(Vec2 point) const {
  if (!aligned_) return point;
  for (int axis = 0; axis < 2; ++axis) {
    const float scale = to_world_(axis, axis), origin = to_world_(axis, 3);
    // Rounds in pixels and goes back to units: at scale 1.5 and origin 0.2, the point 3 lies at
    // pixel 4.7, moves to 5 and comes back as 3.2.
    point[axis] = (std::floor(point[axis] * scale + origin + 0.5f) - origin) / scale;
  }
  return point;
}

bool Painter::Prepare(Brush& brush) const {
  const Rect& area = brush.area;
  const bool has_area = area.width > 0 && area.height > 0 && std::isfinite(area.width + area.height);
  // Written as negated comparisons so that NaN is turned away as well.
  if (!has_area || !(brush.color.a > 0) || !(brush.fill.amount > 0) || IsHidden(area)) return false;
  // A hairline stays a pixel wide rather than coming and going with its position.
  const Vec2 low = Snapped(area.Low());
  brush.area = Rect::FromCorners(low, Max(Snapped(area.High()), low + Vec2::kOne / pixels_per_unit_));
  return true;
}

void Painter::Panel(Brush brush, const PanelShape& shape) {
  if (!Prepare(brush)) return;
  const Rect& area = brush.area;
  const float half_side = Min(area.width, area.height) / 2;
  // The corner cells must fit into half the shorter side: a panel of 100 by 20 with a radius of 16
  // gets corners of 10.
  const float reach = Min(Max(shape.corner_radius, Max(shape.stroke, shape.softness)), half_side);
  if (!(reach > 0)) return Flat(brush, area);

  // A reach of 200 units at 2 pixels per unit would need 400 pixels; the limit of 320 lowers the
  // density to 1.6, and the cell is magnified.
  const float density = Min(pixels_per_unit_, Atlas::kLargestCell / reach);
  // A positive measure keeps at least one pixel, as 0 would switch the stroke or softness off.
  const auto pixels = [&](float units) { return units > 0 ? std::max(RoundToInt(Min(units, reach) * density), 1) : 0; };
  const Rect uv = atlas_.Corner(pixels(shape.corner_radius), pixels(shape.stroke), pixels(shape.softness)).uv;
  // The cell's last half pixel is straight edge already.
  const Vec2 inset = Vec2::kOne * Min((static_cast<float>(pixels(reach)) + 0.5f) / density, half_side);
  // Corners of 10 units at density 1 take 10.5 on each side. The cap at half the shorter side
  // keeps opposite corners from overlapping.
  const Vec2 inner_low = area.Low() + inset, inner_high = area.High() - inset;
  Use(Source::kAtlas);
  // The texture coordinates run up and back down, which mirrors the one bottom left cell into all
  // four corners and stretches its inner border along the edges.
  Slices(brush, {{{area.Low(), uv.Low()}, {inner_low, uv.High()}, {inner_high, uv.High()}, {area.High(), uv.Low()}}},
         false);
  // A stroke leaves the middle open. Otherwise it is painted separately, since a large middle may
  // do without the atlas.
  if (shape.stroke <= 0) Flat(brush, Rect::FromCorners(inner_low, inner_high));
}

void Painter::Flat(const Brush& brush, const Rect& area) {
  if (area.width * area.height * Square(pixels_per_unit_) < kLargeArea) {
    Use(Source::kAtlas);
  } else {
    // Blending can be left out only if both ends of the gradient are opaque after the colour's
    // alpha and the opacity.
    const float alpha = brush.color.a * context_.opacity * Min(brush.gradient.from.a, brush.gradient.to.a);
    Use(Source::kColor, nullptr, alpha < 1);
  }
  // All corners share one texture point, so every pixel reads full coverage.
  Quad(brush, area, Rect::FromCorners(Atlas::kSolidUv, Atlas::kSolidUv));
}

void Painter::Sliced(Brush brush, const Sprite& sprite) {
  if (!Prepare(brush)) return;
  const Rect &area = brush.area, &region = sprite.region;
  const Vec2 texel{1.f / static_cast<float>(sprite.texture->Width()),
                   1.f / static_cast<float>(sprite.texture->Height())};
  const Vec2 low_border{sprite.border.x, sprite.border.y}, high_border{sprite.border.z, sprite.border.w};
  // Borders that do not fit shrink together.
  const Vec2 borders = low_border + high_border;
  // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each. Without borders the
  // division gives infinity, and the factor is 1.
  const Vec2 squeeze{Min(area.width / borders.x, 1), Min(area.height / borders.y, 1)};
  Use(Source::kTexture, sprite.texture.get());
  Slices(brush,
         {{{area.Low(), Scale(region.Low(), texel)},
           {area.Low() + Scale(low_border, squeeze), Scale(region.Low() + low_border, texel)},
           {area.High() - Scale(high_border, squeeze), Scale(region.High() - high_border, texel)},
           {area.High(), Scale(region.High(), texel)}}},
         true);
}

void Painter::Picture(Brush brush, const Texture& texture, const Rect& uv, bool opaque) {
  if (!Prepare(brush)) return;
  const bool blend = !opaque || brush.color.a * context_.opacity < 1;
  Use(opaque ? Source::kOpaqueTexture : Source::kTexture, &texture, blend);
  Quad(brush, brush.area, uv);
}

void Painter::Icon(Brush brush, char32_t icon) {
  if (!Prepare(brush)) return;
  const fonts::Metrics metrics = fonts::IconMetrics();
  const Glyph& glyph = fonts::Find(icon);
  const float size = brush.area.height;
  // Centres the span from descent to ascent, not the baseline: with 0.8 and 0.2 at size 20, the
  // pen sits 6 below the centre and the span reaches 10 to either side.
  const Vec2 pen = brush.area.Center() - Vec2{glyph.advance, metrics.ascent - metrics.descent} * (size / 2);
  Use(Source::kAtlas);
  Letter(brush, glyph, pen, size);
}

void Painter::Text(const TextLayout& layout, const Rect& area, Vec2 alignment, Color color) {
  const float size = layout.FontSize(), height = layout.Size().y;
  if (!(color.a > 0) || !(size > 0) || !std::isfinite(area.width + area.height + height)) return;
  Use(Source::kAtlas);
  const Brush brush{.area = area, .color = color};
  // An alignment of 0 is the bottom and 1 the top. A text 40 high with an ascent of 12, centred in
  // an area 100 high, has its first baseline at 58.
  float baseline = area.y + (area.height - height) * alignment.y + height - layout.Ascent();
  for (const TextLayout::Line& line : layout.Lines()) {
    const float left = area.x + (area.width - line.width) * alignment.x;
    // Allows a full font size above and below the baseline, so that accents and descenders at the
    // clip's edge are not lost.
    if (!IsHidden({left, baseline - size, line.width, 2 * size})) {
      for (int i = line.begin; i < line.end; ++i) {
        const TextLayout::Letter& letter = layout.Letters()[i];
        if (!letter.glyph->blank) Letter(brush, *letter.glyph, {left + letter.x, baseline}, size);
      }
    }
    // Hidden lines count too, or those below them would move up.
    baseline -= layout.LineHeight();
  }
}

void Painter::Letter(const Brush& brush, const Glyph& glyph, Vec2 pen, float size) {
  // Sizes come in steps, so that a text whose scale is animated does not flood the atlas.
  const float em = size * pixels_per_unit_;
  const bool small = em <= kSmallLetter;
  // Small sizes go in quarter pixels, as the atlas's key requires: 13.2 becomes 13.25. Larger ones
  // go in whole pixels up to the largest cell.
  const float raster_em = small ? Max(std::round(em * 4) / 4, 1) : Min(std::round(em), Atlas::kLargestCell);
  // The width of a rasterised pixel in units. Only beyond the largest cell is it magnified: an em
  // of 640 doubles it. Below that the rounding of the size is not stretched away, which keeps
  // letters sharp.
  const float pixel = (em > Atlas::kLargestCell ? em / raster_em : 1) / pixels_per_unit_;

  int phase = 0;
  Vec2 origin = Snapped(pen);
  if (aligned_ && small) {
    // The pen's offset from the whole pixel in thirds: 0.4 pixels to the right gives phase 1.
    phase = RoundToInt((pen.x - origin.x) / pixel * Atlas::kLetterPhases);
    // Phases only shift to the right. An offset of -0.4 gives -1, which becomes phase 2 counted
    // from one pixel further left.
    if (phase < 0) {
      phase += Atlas::kLetterPhases;
      origin.x -= pixel;
    }
  }
  const Atlas::Cell& cell = atlas_.Letter(glyph, raster_em, phase);
  Quad(brush, Rect::FromCorners(origin + cell.bounds.Low() * pixel, origin + cell.bounds.High() * pixel), cell.uv);
}

void Painter::Slices(const Brush& brush, const Grid& grid, bool with_middle) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !with_middle) continue;
      // Four points along the diagonal describe the whole grid: x comes from the column's point
      // and y from the row's.
      const auto cell = [&](Vec2 Point::*member) {
        return Rect::FromCorners({(grid[column].*member).x, (grid[row].*member).y},
                                 {(grid[column + 1].*member).x, (grid[row + 1].*member).y});
      };
      Quad(brush, cell(&Point::position), cell(&Point::uv));
    }
  }
}

void Painter::Quad(const Brush& brush, const Rect& area, const Rect& uv) {
  // Drops the empty slices of a missing border or middle.
  if (!(area.width > 0 && area.height > 0)) return;
  const Vec2 low = area.Low(), high = area.High(), uv_high = uv.High();
  // The corners go round in order, which both `Cut` and the triangle fan of `Emit` rely on.
  const Polygon quad{
      {{{low, uv.Low()}, {{low.x, high.y}, {uv.x, uv_high.y}}, {high, uv_high}, {{high.x, low.y}, {uv_high.x, uv.y}}}},
      4};
  if (brush.fill.amount >= 1) return Emit(brush, quad);

  // Measured on the brush's area and not on this quad, so that all slices of a panel are cut along
  // one line: 0.25 of a width of 200 ends at 50 for each of them.
  const Vec2 shown = brush.area.Size() * brush.fill.amount;
  switch (brush.fill.kind) {
    case Fill::Kind::kFromLeft:
      return Emit(brush, quad.Cut(brush.area.Low() + shown, {-1, 0}));
    case Fill::Kind::kFromBottom:
      return Emit(brush, quad.Cut(brush.area.Low() + shown, {0, -1}));
    case Fill::Kind::kFromRight:
      return Emit(brush, quad.Cut(brush.area.High() - shown, {1, 0}));
    case Fill::Kind::kFromTop:
      return Emit(brush, quad.Cut(brush.area.High() - shown, {0, 1}));
    case Fill::Kind::kClockwise:
      return Sector(brush, quad);
  }
}

void Painter::Sector(const Brush& brush, const Polygon& quad) {
  // Each half of the sweep is at most a half turn, and so lies between two half planes.
  const float half_sweep = brush.fill.amount * 180;
  const Vec2 center = brush.area.Center();
  for (const float start : {brush.fill.start_degrees, brush.fill.start_degrees + half_sweep}) {
    // For half a circle from the top, the first pass keeps what is right of and above the centre,
    // and the second what is right of and below it.
    Emit(brush, quad.Cut(center, Clockwise(start + 90)).Cut(center, -Clockwise(start + half_sweep + 90)));
  }
}

void Painter::Emit(const Brush& brush, const Polygon& polygon) {
  // A quad outside the filled part has no points left.
  if (polygon.count < 3) return;
  // Only the last batch may be extended, as joining an earlier one would change what covers what:
  // atlas, texture, atlas makes three batches.
  if (list_.batches.empty() || list_.batches.back().state != state_) {
    list_.batches.push_back({state_, static_cast<int>(list_.indices.size())});
  }
  const auto first = static_cast<uint32_t>(list_.vertices.size());
  for (const Point& point : std::span(polygon.points).first(polygon.count)) {
    // The gradient is read at the untransformed position, so slices and letters continue one
    // gradient across the brush's area.
    const Color color = ColorAt(brush, point.position);
    list_.vertices.push_back({to_world_.TransformPoint({point.position.x, point.position.y, 0}), point.uv,
                              Color8::From(color.WithAlpha(Clamp01(color.a) * context_.opacity))});
  }
  // A fan around the first point, right for convex polygons only: four points give 0, 1, 2 and 0,
  // 2, 3.
  for (int i = 2; i < polygon.count; ++i) list_.indices.insert(list_.indices.end(), {first, first + i - 1, first + i});
  list_.batches.back().index_count += 3 * (polygon.count - 2);
}

void Painter::Use(Source source, const Texture* texture, bool blend) {
  // Copies the clip as it is now, so `ClipTo` has to come before the shape it should cut.
  state_ = {source, texture, blend, context_.in_world, context_.clip};
}

}  // namespace kestro
