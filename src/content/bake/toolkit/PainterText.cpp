/*
 * Draws one line of text by rasterising glyphs with stb_truetype and passing their coverage to
 * Put, so text obeys `blend` and `tiling` like the shapes. The string is decoded to code points,
 * their advances are summed in font units, and only then is the scale known that fits the box. The
 * fonts are loaded together on first use and kept.
 */
#include <stb_truetype.h>

#include <bit>

#include "content/bake/toolkit/Painter.h"
#include "engine/platform/Files.h"

namespace kestro::bake {
namespace {

class Font {
 public:
  explicit Font(const std::string& path) : file_(files::ReadData(path).value_or(Bytes{})) {
    if (file_.empty() || !stbtt_InitFont(&info_, file_.data(), 0)) throw std::runtime_error("Cannot read " + path);
  }
  const stbtt_fontinfo* Info() const { return &info_; }

 private:
  // The font info points into these bytes, so they must live as long as it does and stay where
  // they are.
  Bytes file_;
  stbtt_fontinfo info_{};
};

const stbtt_fontinfo* FontOf(Typeface typeface) {
  // The order must match Typeface, whose value is the index.
  static const Font fonts[] = {Font("Fonts/Regular.ttf"), Font("Fonts/Medium.ttf"), Font("Fonts/Bold.ttf"),
                               Font("Fonts/Icons.ttf")};
  return fonts[static_cast<int>(typeface)].Info();
}

std::vector<int> CodePoints(std::string_view text) {
  std::vector<int> codes;
  for (uint8_t byte : AsBytes(text)) {
    const int leading_ones = std::countl_one(byte);
    // The shift binds before the &. For the bytes c3 a9, two leading ones leave 3, one leaves 41,
    // and 3 << 6 | 41 is 233.
    const int bits = byte & 0x7f >> leading_ones;
    if (leading_ones == 1 && !codes.empty()) {
      codes.back() = codes.back() << 6 | bits;
    } else {
      codes.push_back(bits);
    }
  }
  return codes;
}

}  // namespace

void Painter::Text(std::string_view text, Rect box, Color color, Typeface typeface) {
  const stbtt_fontinfo* font = FontOf(typeface);
  const std::vector<int> codes = CodePoints(text);
  if (codes.empty()) return;
  std::vector<int> starts = {0};
  for (int code : codes) {
    int advance = 0;
    stbtt_GetCodepointHMetrics(font, code, &advance, nullptr);
    starts.push_back(starts.back() + advance);
  }
  int foot = 0;
  int head = 0;
  stbtt_GetCodepointBox(font, typeface == Typeface::kIcons ? codes[0] : 'H', nullptr, &foot, nullptr, &head);
  const float scale = Min(box.height / Max(head - foot, 1), box.width / Max(starts.back(), 1));
  const float left = box.Center().x - starts.back() * scale / 2;
  const int baseline = RoundToInt(box.Center().y - (head + foot) * scale / 2);

  for (size_t i = 0; i < codes.size(); ++i) {
    const float pen = left + starts[i] * scale;
    int width = 0, height = 0, offset_x = 0, offset_y = 0;
    uint8_t* coverage = stbtt_GetCodepointBitmapSubpixel(font, scale, scale, pen - std::floor(pen), 0, codes[i], &width,
                                                         &height, &offset_x, &offset_y);
    for (int pixel = 0; pixel < width * height; ++pixel) {
      // Bitmap rows run downwards but y runs up: with offset_y = -10 the top row lands on baseline
      // + 9.
      Put(FloorToInt(pen) + offset_x + pixel % width, baseline - 1 - offset_y - pixel / width, color,
          coverage[pixel] / 255.f);
    }
    stbtt_FreeBitmap(coverage, nullptr);
  }
}

}  // namespace kestro::bake
