#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/EnumNames.h"
#include "game/core/text/hString.h"

/// Enumerations by name, as settings and saves store them. Lists are in order of value.
namespace kestro::hEnum {

template <class T>
std::vector<T> GetValues() {
  std::vector<T> values;
  for (const auto& entry : kEnumEntries<T>) values.push_back(entry.value);
  return values;
}

template <class T>
std::vector<std::string> GetStringValues() {
  std::vector<std::string> names;
  for (const auto& entry : kEnumEntries<T>) names.emplace_back(entry.name);
  return names;
}

/// Ignores case, and throws for an unknown name.
template <class T>
T Parse(std::string_view value) {
  for (const auto& entry : kEnumEntries<T>) {
    if (hString::EqualsIgnoringCase(entry.name, value)) return entry.value;
  }
  throw std::invalid_argument("No enumerator is named \"" + std::string(value) + '"');
}

/// Case matters.
template <class T>
T ToEnum(std::string_view value, T defaultValue) {
  return EnumFromName<T>(value).value_or(defaultValue);
}

}  // namespace kestro::hEnum
