#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace kestro {

enum class FontWeight { kRegular, kMedium, kBold };

struct TextStyle {
  float size = 20;  ///< The em, in canvas units.
  FontWeight weight = FontWeight::kRegular;
  float line_spacing = 1;    ///< Multiplies the font's own.
  float letter_spacing = 0;  ///< Added after each letter (ems).

  bool operator==(const TextStyle&) const = default;
};

struct Glyph;

/// UTF-8 text broken into lines. It needs no display, and does not depend on the scale at which it is drawn.
class TextLayout {
 public:
  struct Letter {
    const Glyph* glyph;
    float x;  ///< From the start of its line.
  };
  struct Line {
    int begin, end;  ///< Its letters.
    float width;
  };

  /// Lines end at "\n" and, to stay within `wrap_width`, between words; a word that is longer still is split.
  void Set(std::string_view text, const TextStyle& style, float wrap_width = kInfinity);

  const std::vector<Letter>& Letters() const { return letters_; }
  const std::vector<Line>& Lines() const { return lines_; }
  float FontSize() const { return font_size_; }
  float LineHeight() const { return line_height_; }
  /// From the top of a line to its baseline.
  float Ascent() const;
  Vec2 Size() const;

 private:
  int LetterCount() const { return static_cast<int>(letters_.size()); }
  int LineBegin() const { return lines_.empty() ? 0 : lines_.back().end; }
  float RightEdge(int letter) const;
  void EndLine(int end);
  /// Moves the letters from this one on to a new line, and gives the pen's place on it.
  float WrapBefore(int letter, float pen);

  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  float font_size_ = 0;
  float line_height_ = 0;
};

Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrap_width = kInfinity);
/// The character that shows an icon of the icon font within a text. An unknown name is logged.
std::string IconText(std::string_view name);

}  // namespace kestro
