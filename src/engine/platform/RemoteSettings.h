#pragma once

#include <string>
#include <string_view>

#include "engine/scene/BoundEvent.h"

/// Values that can be changed without a new build. They are the lines `key = value` of "RemoteSettings.txt" in the
/// data folder, overridden by a file of that name in the profile folder. "#" starts a comment line, and "\n" in a
/// value is a line break.
namespace kestro::remote_settings {

/// Reads the files anew, then raises `UpdatedEvent`.
void Fetch();
BoundEvent<>& UpdatedEvent();

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The fallback also stands for a value that is not of the type.
int GetInt(std::string_view key, int fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);
/// Holds until the next `Fetch`, and raises no event.
void Set(std::string_view key, std::string_view value);

}  // namespace kestro::remote_settings
