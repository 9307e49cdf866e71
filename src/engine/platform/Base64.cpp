/*
 * Turns bytes into Base64 and back by shifting them through a 32-bit word, with `bit_count`
 * telling how many of its low bits are still unused. Used bits are not cleared: they move up and
 * fall off the unsigned word, and a mask or a cast drops them.
 */
#include "engine/platform/Base64.h"

#include <cstdint>

namespace kestro {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int bit_count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (bit_count += 8; bit_count >= 6; bit_count -= 6) text += kAlphabet[bits >> (bit_count - 6) & 63];
  }
  // The 2 or 4 bits left are filled up with zeros on the right: the one byte 0x4D gives "T", then
  // "Q", then two padding signs.
  if (bit_count > 0) text += kAlphabet[bits << (6 - bit_count) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes;
  uint32_t bits = 0;
  int bit_count = 0;
  int padding = 0;
  for (const char symbol : text) {
    if (kWhiteSpace.find(symbol) != kWhiteSpace.npos) continue;
    if (symbol == '=') {
      ++padding;
      continue;
    }
    const size_t digit = kAlphabet.find(symbol);
    // Once a padding sign was seen, only white space or more padding may follow.
    if (digit == kAlphabet.npos || padding > 0) return std::nullopt;
    bits = bits << 6 | static_cast<uint32_t>(digit);
    bit_count += 6;
    if (bit_count >= 8) bytes += static_cast<char>(bits >> (bit_count -= 8));
  }
  // Each padding sign stands for two bits left over.
  if (padding > 2 || bit_count != 2 * padding) return std::nullopt;
  return bytes;
}

}  // namespace kestro
