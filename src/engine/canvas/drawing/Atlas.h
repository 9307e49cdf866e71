#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Geometry.h"

namespace kestro {

struct Glyph;

/// One coverage texture for letters, icons and the corners of panels, so that a whole menu is a single draw.
/// Each is rasterised on first use at the size at which it appears. Rows run from the bottom.
class Atlas {
 public:
  static constexpr int kSide = 2048;
  /// Larger glyphs and corners are magnified from this size (pixels).
  static constexpr float kLargestCell = 320;
  /// Small letters are kept at this many positions within a pixel.
  static constexpr int kLetterPhases = 3;
  /// A point that is fully covered.
  static constexpr Vec2 kSolidUv{2.f / kSide, 2.f / kSide};

  struct Cell {
    Rect uv;
    Rect bounds;  ///< In pixels; of a letter, from the pen.
  };
  /// New pixels for the device's copy, which is the only one: a cell with its empty gutter.
  struct Patch {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<uint8_t> pixels;  ///< Row by row from the bottom.
  };

  Atlas();

  /// The size must be a multiple of a quarter pixel.
  const Cell& Letter(const Glyph& glyph, float em_pixels, int phase);
  /// The bottom left corner of a panel, as far in as the largest of the three measures (pixels).
  const Cell& Corner(int radius, int stroke, int softness);

  /// Something did not fit and was left blank: clear the atlas and paint again.
  bool IsFull() const { return full_; }
  /// Also what a new device needs, as it holds none of the cells.
  void Clear();
  /// The cells painted since the last call or `Clear`.
  std::vector<Patch> TakePatches() { return std::exchange(patches_, {}); }

 private:
  struct Shelf {
    int x, y, height;
  };

  /// Fills a free place with `coverage(x, y)`.
  Cell Add(int width, int height, auto&& coverage);
  Shelf* FindShelf(int width, int height);

  std::vector<Patch> patches_;
  std::vector<Shelf> shelves_;
  std::unordered_map<uint64_t, Cell> letters_;
  std::unordered_map<uint64_t, Cell> corners_;
  bool full_ = false;
};

}  // namespace kestro
