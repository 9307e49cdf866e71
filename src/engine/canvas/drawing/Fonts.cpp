/*
 * Finds and rasterises glyphs with FreeType from a fixed set of font files, which are opened
 * together on first use. Looking up a character picks a face and stores the glyph with its advance
 * in ems, independent of size. Rasterising later sets size and shift on the shared face, so each
 * call has to set them anew.
 */
#include "engine/canvas/drawing/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <array>
#include <unordered_map>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace kestro::fonts {
namespace {

/// The weights in their order, then the icons.
constexpr std::array kFiles = {"Fonts/Regular.ttf", "Fonts/Medium.ttf", "Fonts/Bold.ttf", "Fonts/Icons.ttf"};
// Both the place of the icon file in `kFiles` and the number of weights before it, which sizes the
// glyph maps.
constexpr int kIconFace = 3;
// FreeType measures sizes and offsets in 64ths of a pixel.
constexpr float kSubpixels = 64;

class Library {
 public:
  Library() {
    FT_Init_FreeType(&library_);
    for (size_t i = 0; i < kFiles.size(); ++i) {
      const std::string path = files::DataFolder() / kFiles[i];
      // An unreadable file is not fatal: its face stays null, and its characters come out blank
      // unless the icon font has them.
      if (FT_New_Face(library_, path.c_str(), 0, &faces[i]) != 0) LogError("Cannot read the font {}", path);
    }
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { FT_Done_FreeType(library_); }

  std::array<FT_Face, kFiles.size()> faces{};  ///< Null for a file that could not be read.
  std::array<std::unordered_map<char32_t, Glyph>, kIconFace> glyphs;

 private:
  FT_Library library_ = nullptr;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

Glyph LoadGlyph(char32_t character, int weight) {
  const auto& faces = TheLibrary().faces;
  // Index 0 is the font's glyph for missing characters.
  const auto has = [&](int face) { return faces[face] && FT_Get_Char_Index(faces[face], character) != 0; };
  const int face_number = !has(weight) && has(kIconFace) ? kIconFace : weight;
  FT_Face face = faces[face_number];
  if (!face) return {.blank = true};

  const FT_UInt index = FT_Get_Char_Index(face, character);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
  // The unscaled advance is in font units: 1024 at 2048 units per em gives 0.5.
  return {face_number, index, static_cast<float>(advance) / face->units_per_EM, character == ' '};
}

Metrics MetricsOf(FT_Face face) {
  if (!face) return {};
  const float em = face->units_per_EM;
  // FreeType gives the descender as negative below the baseline, hence the sign.
  return {face->ascender / em, -face->descender / em};
}

}  // namespace

const Glyph& Find(char32_t character, FontWeight weight) {
  // References to the map's values survive its growth, so callers may keep the glyph.
  const auto [entry, is_new] = TheLibrary().glyphs[static_cast<int>(weight)].try_emplace(character);
  if (is_new) entry->second = LoadGlyph(character, static_cast<int>(weight));
  return entry->second;
}

char32_t FindIcon(std::string_view name) {
  if (FT_Face face = TheLibrary().faces[kIconFace]) {
    const FT_UInt wanted = FT_Get_Name_Index(face, std::string(name).c_str());
    FT_UInt index = 0;
    // FreeType maps codes to glyphs only, so the reverse needs a search through all codes. An
    // unknown name has index 0, which ends the loop and so never matches.
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0; code = FT_Get_Next_Char(face, code, &index)) {
      if (index == wanted) return static_cast<char32_t>(code);
    }
  }
  LogError("The icon font has no \"{}\"", name);
  return '?';
}

Metrics TextMetrics() { return MetricsOf(TheLibrary().faces[0]); }
Metrics IconMetrics() { return MetricsOf(TheLibrary().faces[kIconFace]); }

Bitmap Rasterize(const Glyph& glyph, float em_pixels, float shift) {
  FT_Face face = TheLibrary().faces[glyph.face];
  // With a resolution of 0 FreeType takes 72 dpi, where a point is a pixel: an em of 12.25 pixels
  // is passed as 784.
  if (!face || FT_Set_Char_Size(face, 0, RoundToInt(em_pixels * kSubpixels), 0, 0) != 0) return {};
  FT_Vector offset{RoundToInt(shift * kSubpixels), 0};
  // The transform stays on the face, so it is set even for a shift of zero.
  FT_Set_Transform(face, nullptr, &offset);
  // Light hinting only moves outlines vertically, so letters stay where the layout put them. It would bend icons.
  const FT_Int32 hinting = glyph.face == kIconFace ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | hinting) != 0) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  return {.pixels = {bitmap.buffer, static_cast<size_t>(bitmap.pitch) * bitmap.rows},
          .width = static_cast<int>(bitmap.width),
          .height = static_cast<int>(bitmap.rows),
          .pitch = bitmap.pitch,
          .left = face->glyph->bitmap_left,
          .top = face->glyph->bitmap_top};
}

}  // namespace kestro::fonts
