/*
 * Trims number text for display and compares names without regard to ASCII case.
 */
#include "game/core/text/hString.h"

#include <algorithm>

namespace kestro::hString {

// "3.14159" with 2 gives "3.14"; text without a point stays whole.
std::string TrimAfterDot(std::string_view str, int count_numers) {
  const size_t point = str.find('.');
  return std::string(point == str.npos ? str : str.substr(0, point + 1 + std::max(count_numers, 0)));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace kestro::hString
