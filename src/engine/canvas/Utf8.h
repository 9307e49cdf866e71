#pragma once

#include <string>
#include <string_view>

namespace kestro::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at byte `position`, which must be within the text, and moves past it.
/// A malformed sequence gives `kReplacement`.
char32_t Next(std::string_view text, size_t& position);
/// Where the character before byte `position` begins.
size_t Previous(std::string_view text, size_t position);
void Append(std::string& text, char32_t character);
int Length(std::string_view text);

}  // namespace kestro::utf8
