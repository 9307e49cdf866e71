#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestro {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// White space is skipped; nothing for any other text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace kestro
