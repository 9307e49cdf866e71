/*
 * Places letters from left to right and cuts them into lines, in em units scaled by the font size.
 * `Set` adds letters at a pen position, and `WrapBefore` closes a line and shifts the letters
 * after the cut to the start of the next. A line begins where the last one ended, so lines must be
 * closed in order.
 */
#include "engine/canvas/TextLayout.h"

#include "engine/canvas/Utf8.h"
#include "engine/canvas/drawing/Fonts.h"

namespace kestro {

void TextLayout::Set(std::string_view text, const TextStyle& style, float wrap_width) {
  const fonts::Metrics metrics = fonts::TextMetrics();
  font_size_ = style.size;
  line_height_ = (metrics.ascent + metrics.descent) * style.size * style.line_spacing;
  letters_.clear();
  lines_.clear();

  // A rectangle sized to its own text's width must not wrap it because of rounding.
  constexpr float kSlack = 0.01f;
  int word_begin = 0;
  float pen = 0;
  for (size_t position = 0; position < text.size();) {
    const char32_t character = utf8::Next(text, position);
    if (character == '\n') {
      EndLine(LetterCount());
      pen = 0;
    }
    if (character < ' ' && character != '\t') continue;

    const Glyph& glyph = fonts::Find(character == '\t' ? ' ' : character, style.weight);
    // Blanks never wrap and may hang over the edge. The loop runs again when a word moved down is
    // still too wide, then splitting it before this letter. A line's first letter always stays,
    // which ends the loop at any width.
    while (!glyph.blank && LetterCount() > LineBegin() && pen + glyph.advance * style.size > wrap_width + kSlack) {
      pen = WrapBefore(word_begin > LineBegin() ? word_begin : LetterCount(), pen);
    }
    letters_.push_back({&glyph, pen});
    pen += (glyph.advance + style.letter_spacing) * style.size;
    if (glyph.blank || character == '-') word_begin = LetterCount();
  }
  EndLine(LetterCount());
}

void TextLayout::EndLine(int end) {
  const int begin = LineBegin();
  // An empty line is kept too, so empty text still measures one line high.
  lines_.push_back({begin, end, end > begin ? RightEdge(end - 1) : 0});
}

float TextLayout::WrapBefore(int letter, float pen) {
  EndLine(letter);
  Line& line = lines_.back();
  // Blanks at the cut don't count. With letters at 0, 10, a blank at 20 and a cut before the one
  // at 30, the width becomes 20; the pen moves from 40 to 10.
  for (int last = letter - 1; last >= line.begin && letters_[last].glyph->blank; --last) line.width = letters_[last].x;

  const float shift = letter < LetterCount() ? letters_[letter].x : pen;
  for (int i = letter; i < LetterCount(); ++i) letters_[i].x -= shift;
  return pen - shift;
}

float TextLayout::RightEdge(int letter) const {
  return letters_[letter].x + letters_[letter].glyph->advance * font_size_;
}

float TextLayout::Ascent() const {
  const fonts::Metrics metrics = fonts::TextMetrics();
  return (line_height_ + (metrics.ascent - metrics.descent) * font_size_) / 2;
}

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : lines_) width = Max(width, line.width);
  return {width, line_height_ * static_cast<float>(lines_.size())};
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrap_width) {
  static TextLayout layout;
  layout.Set(text, style, wrap_width);
  return layout.Size();
}

std::string IconText(std::string_view name) {
  std::string text;
  utf8::Append(text, fonts::FindIcon(name));
  return text;
}

}  // namespace kestro
