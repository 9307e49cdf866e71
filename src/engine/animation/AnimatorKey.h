#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestro {

/// The hashed name of an animator's parameter, layer or state.
class AnimatorKey {
 public:
  /// Names nothing.
  constexpr AnimatorKey() = default;
  constexpr AnimatorKey(std::string_view name) : hash_(2166136261u) {
    for (const char letter : name) hash_ = (hash_ ^ static_cast<uint8_t>(letter)) * 16777619u;
  }
  constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
  AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

  constexpr bool operator==(const AnimatorKey&) const = default;

 private:
  uint32_t hash_ = 0;
};

}  // namespace kestro
