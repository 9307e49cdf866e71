/*
 * Decodes and encodes UTF-8 one character at a time, with positions counted in bytes. Decoding
 * moves at least one byte forward even on malformed input, so loops over a text come to an end.
 */
#include "engine/canvas/Utf8.h"

#include <bit>

namespace kestro::utf8 {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

int EncodedLength(char32_t character) {
  return 1 + (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

}  // namespace

char32_t Next(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  // The leading one bits give the length: 0xE2 has three. None means ASCII, and a single one is a
  // stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so the next call reads it as a possible start.
    if (position == text.size() || !IsContinuation(text[position])) return kReplacement;
    character = character << 6 | (text[position++] & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return EncodedLength(character) != length || surrogate || character > 0x10FFFF ? kReplacement : character;
}

size_t Previous(std::string_view text, size_t position) {
  while (position > 0 && IsContinuation(text[--position])) {
  }
  return position;
}

void Append(std::string& text, char32_t character) {
  const int length = EncodedLength(character);
  // For three bytes this is 0x1E0, and the cast keeps 0xE0.
  const int marker = length == 1 ? 0 : 0xF00 >> length;
  text += static_cast<char>(marker | character >> 6 * (length - 1));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

int Length(std::string_view text) {
  int length = 0;
  for (size_t position = 0; position < text.size(); ++length) Next(text, position);
  return length;
}

}  // namespace kestro::utf8
