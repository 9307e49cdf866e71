#pragma once

#include <string_view>

namespace kestro {

/// The scene that the program starts in.
inline constexpr std::string_view kFirstScene = "Initialize";

/// Registers every template and scene of the game.
void RegisterContent();

}  // namespace kestro
