#pragma once

#include <string>
#include <string_view>

/// Small text helpers.
namespace kestro::hString {

/// Cuts a number's text to at most `count_numers` characters after its point.
std::string TrimAfterDot(std::string_view str, int count_numers);
/// Only ASCII letters have a case here.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kestro::hString
