/*
 * Packs coverage cells into one square texture and remembers them by key, so that a glyph or
 * corner is rasterised once until the next `Clear`. A miss goes through `Add`, which takes a place
 * on a shelf and queues the pixels as a patch; a hit returns the stored cell. When there is no
 * room, the blank cell is stored as well, so it is not tried again before the atlas is cleared.
 */
#include "engine/canvas/drawing/Atlas.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/drawing/Fonts.h"

namespace kestro {
namespace {

/// Empty pixels around each cell, so that filtering never reaches a neighbour.
constexpr int kGutter = 1;

// Each part has 16 bits; a larger one would run into its neighbour and could make two keys equal.
uint64_t Key(uint64_t a, uint64_t b, uint64_t c, uint64_t d = 0) { return a << 48 | b << 32 | c << 16 | d; }

/// How far a point lies inside a rounded corner whose straight edges are the axes.
float DepthInCorner(Vec2 point, float radius) {
  // For a radius of 10, the point (10, 0.5) lies 0.5 deep and (0.5, 0.5) about 3.4 outside. Past
  // the arc's centre on both axes, the nearer edge counts: (12, 11) is 11 deep.
  const Vec2 to_center = Vec2{radius, radius} - point;
  return radius - Max(to_center, Vec2::kZero).Length() - Min(Max(to_center.x, to_center.y), 0);
}

}  // namespace

Atlas::Atlas() { Clear(); }

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
  constexpr int kHeightStep = 8;
  // Heights go up to a multiple of 8, 17 to 24 for instance, so that cells of similar height share
  // a shelf.
  const int shelf_height = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == shelf_height && shelf.x + width <= kSide) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (top + shelf_height > kSide || width > kSide) return nullptr;
  // The pointer holds only until another shelf is added, which may move the vector.
  return &shelves_.emplace_back(Shelf{0, top, shelf_height});
}

Atlas::Cell Atlas::Add(int width, int height, auto&& coverage) {
  Shelf* shelf = FindShelf(width + 2 * kGutter, height + 2 * kGutter);
  if (!shelf) {
    full_ = true;
    return {};
  }
  Patch& patch = patches_.emplace_back(Patch{shelf->x, shelf->y, width + 2 * kGutter, height + 2 * kGutter});
  shelf->x += patch.width;
  // New elements are zero, which is what leaves the gutter empty.
  patch.pixels.resize(static_cast<size_t>(patch.width) * patch.height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) patch.pixels[(y + kGutter) * patch.width + x + kGutter] = coverage(x, y);
  }
  const int left = patch.x + kGutter, bottom = patch.y + kGutter;

  const Vec2 low{static_cast<float>(left), static_cast<float>(bottom)};
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  return {Rect::FromCorners(low / kSide, (low + size) / kSide), Rect::FromCorners({}, size)};
}

void Atlas::Clear() {
  patches_.clear();
  shelves_.clear();
  letters_.clear();
  corners_.clear();
  full_ = false;
  // This must be the first cell: behind the gutter it covers pixels 1 and 2 on both axes, so
  // `kSolidUv` falls in its middle and filtering meets only full coverage.
  Add(2, 2, [](int, int) { return uint8_t{255}; });
}

const Atlas::Cell& Atlas::Letter(const Glyph& glyph, float em_pixels, int phase) {
  const auto [entry, is_new] = letters_.try_emplace(Key(glyph.face, glyph.index, ToInt(em_pixels * 4), phase));
  Cell& cell = entry->second;
  if (!is_new) return cell;

  const fonts::Bitmap bitmap = fonts::Rasterize(glyph, em_pixels, static_cast<float>(phase) / kLetterPhases);
  cell = Add(bitmap.width, bitmap.height,
             [&](int x, int y) { return bitmap.pixels[(bitmap.height - 1 - y) * bitmap.pitch + x]; });
  cell.bounds.x = static_cast<float>(bitmap.left);
  // A bitmap that is 12 high with its top at 9 begins 3 pixels below the baseline.
  cell.bounds.y = static_cast<float>(bitmap.top - bitmap.height);
  return cell;
}

const Atlas::Cell& Atlas::Corner(int radius, int stroke, int softness) {
  const auto [entry, is_new] = corners_.try_emplace(Key(radius, stroke, softness));
  Cell& cell = entry->second;
  if (!is_new) return cell;

  // One more pixel holds the straight edges, which are stretched from the cell's inner border.
  const int extent = std::max({radius, stroke, softness});
  cell = Add(extent + 1, extent + 1, [&](int x, int y) {
    const float depth = DepthInCorner({x + 0.5f, y + 0.5f}, static_cast<float>(std::max(radius, softness)));
    const float outer = softness > 0 ? SmoothStep(depth / softness) : Clamp01(depth + 0.5f);
    // A stroke of 2 is full down to a depth of 1.5 and gone at 2.5.
    const float inner = stroke > 0 ? Clamp01(stroke - depth + 0.5f) : 1;
    return static_cast<uint8_t>(outer * inner * 255 + 0.5f);
  });
  // Ends at the centre of the last pixel, where stretching repeats one value instead of blending
  // into the gutter.
  cell.uv.width = cell.uv.height = (extent + 0.5f) / kSide;
  return cell;
}

}  // namespace kestro
