#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace kestro {

/// Without the white space at either end.
std::string_view Trimmed(std::string_view text);

/// The pieces between runs of any of `separators`; none of them is empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// The number that the whole text spells, in the C locale; nothing if any character is left over.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace kestro
