#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/canvas/TextLayout.h"

namespace kestro {

/// One character of one font file. Glyphs live as long as the program.
struct Glyph {
  int face = 0;
  uint32_t index = 0;
  float advance = 0;  ///< (ems)
  bool blank = false;
};

/// The type family and the icon font of the data folder. Only the main thread may use them.
namespace fonts {

/// Distances from the baseline (ems), both positive.
struct Metrics {
  float ascent = 0.8f;
  float descent = 0.2f;
};

/// Coverage in rows from the top, valid until the next glyph is rasterised.
struct Bitmap {
  std::span<const uint8_t> pixels;
  int width = 0, height = 0, pitch = 0;
  int left = 0, top = 0;  ///< From the pen to the top left corner, y up.
};

/// From the icon font when the family lacks the character; the family's empty box when that does too.
const Glyph& Find(char32_t character, FontWeight weight = FontWeight::kRegular);
/// An unknown name is logged and gives a question mark.
char32_t FindIcon(std::string_view name);
Metrics TextMetrics();
Metrics IconMetrics();
/// `shift` moves the glyph right by a part of a pixel.
Bitmap Rasterize(const Glyph& glyph, float em_pixels, float shift);

}  // namespace fonts
}  // namespace kestro
