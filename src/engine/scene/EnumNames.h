#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace kestro {

/// Names are found for the values from -1 up to but without this. Specialise it for an enumeration with larger ones.
template <class Enum>
inline constexpr int kEnumValueLimit = 64;

template <class Enum>
struct EnumEntry {
  Enum value;
  std::string_view name;
};

namespace detail {

/// The compiler spells an enumerator "Type::Name" in a function's signature, and any other value "(Type)3".
template <auto kValue>
consteval std::string_view EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("kValue = "));
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.find_last_of(":) ") + 1);
  if (text.front() == '-' || (text.front() >= '0' && text.front() <= '9')) return {};
  if (text.ends_with('_')) text.remove_suffix(1);  // Only there to keep clear of a keyword.
  return text;
}

template <class Enum, int... kOffsets>
consteval auto ListEnumerators(std::integer_sequence<int, kOffsets...>) {
  constexpr EnumEntry<Enum> kAll[] = {
      {static_cast<Enum>(kOffsets - 1), EnumeratorName<static_cast<Enum>(kOffsets - 1)>()}...};
  std::array<EnumEntry<Enum>, (0 + ... + !kAll[kOffsets].name.empty())> named{};
  auto next = named.begin();
  for (const auto& entry : kAll) {
    if (!entry.name.empty()) *next++ = entry;
  }
  return named;
}

}  // namespace detail

/// The enumerators of an `enum class` with their names, in value order.
template <class Enum>
inline constexpr auto kEnumEntries =
    detail::ListEnumerators<Enum>(std::make_integer_sequence<int, kEnumValueLimit<Enum> + 1>());

/// Empty for a value without a name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  for (const auto& entry : kEnumEntries<Enum>) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

/// Case matters.
template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  for (const auto& entry : kEnumEntries<Enum>) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace kestro
