#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace kestro

/// The game's two folders, and whole files in and out. Any thread may read and write; only start-up sets a folder.
namespace kestro::files {

/// The shipped files: "data" beside the program, unless another was set.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);
/// The player's files: $XDG_DATA_HOME/kestro, unless another was set. It is created by the first write.
const std::filesystem::path& ProfileFolder();
void SetProfileFolder(std::filesystem::path folder);

/// Where a file of the data folder is or would be; nothing for a path that would leave that folder.
std::optional<std::filesystem::path> DataPath(std::string_view relative_path);
bool DataExists(std::string_view relative_path);
/// Nothing, and no log, for a file that is missing, unreadable or outside the data folder.
std::optional<Bytes> ReadData(std::string_view relative_path);
std::optional<std::string> ReadDataText(std::string_view relative_path);

/// Nothing for what is not a readable, regular file.
std::optional<Bytes> Read(const std::filesystem::path& file);
/// Creates the folders on the way. Throws `std::system_error`.
void Write(const std::filesystem::path& file, std::span<const uint8_t> content);
/// Like `Write`, but whenever the program or the machine stops, the file is either the old one or the new one.
void Replace(const std::filesystem::path& file, std::span<const uint8_t> content);

}  // namespace kestro::files
