#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The player's key-value store. A key holds one value of one type; asked for as another, it gives the fallback.
/// Until it is opened it lives in memory only. Main thread only.
namespace kestro::store {

/// Forgets every value and reads `file`. A file that cannot be understood is moved aside and reported.
void Open(const std::filesystem::path& file);
/// Saves, and goes back to an empty store in memory.
void Close();
/// Writes the changes to disk, all or nothing. A failure is logged, and the next save tries again.
bool Save();

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

}  // namespace kestro::store
