#pragma once

#include <fmt/core.h>

#include <string>

namespace kestro {

/// Builds a text from a pattern with "{}" fields, whatever the locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// A float as it is stored and shown: at most 7 significant digits.
std::string FloatToText(float value);

}  // namespace kestro
