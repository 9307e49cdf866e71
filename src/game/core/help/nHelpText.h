#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

/// Values as text. Reading is lenient and never throws, since the text may come from a file or a peer.
namespace kestro::nHelp {

/// The components, separated by spaces.
std::string ToStringMy(Vec3 c);
std::string ToStringMy(Color c);
/// `defVal` for anything but a finite number.
float ToFloatSafe(std::string_view str, float defVal = 0);
/// Nothing for anything but a 32-bit integer.
std::optional<int> ParseInt(std::string_view str);
inline int ToIntFafe(std::string_view str) { return ParseInt(str).value_or(0); }
inline bool toBoolSafe(std::string_view str) { return str == "true"; }
/// Missing and unreadable components are 0, but a missing alpha is 1. A text without a space has none.
Vec3 ToVector3My(std::string_view str);
Color ToColorMy(std::string_view str);

/// Groups the characters by `step`, counting from the end when `last_of` is set: "1 234 567".
std::string SeparateByStep(std::string_view src, int step = 3, std::string_view separetor = " ", bool last_of = true);

}  // namespace kestro::nHelp
