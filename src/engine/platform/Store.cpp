/*
 * Holds typed values in one sorted map and writes the whole map to a file when something has
 * changed. `Open` decodes the file into the map, the setters and deletions mark it as changed, and
 * `Save` encodes it and clears the mark once the file is replaced. Reading reports trouble by
 * throwing; `Open` catches that, sets the file aside and carries on with an empty store. If the
 * file cannot be moved, `Save` refuses to replace it, so its contents are not lost.
 */
#include "engine/platform/Store.h"

#include <map>
#include <variant>

#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace kestro::store {
namespace {

namespace fs = std::filesystem;

// The file: the signature, a count, the entries (key, type, value), and a checksum of all that.
constexpr std::string_view kSignature = "KestroStore1";
// These numbers are both the variant's indices and the type bytes in the file. Reordering them
// would make existing files read wrongly.
enum Type : uint8_t { kString, kInt, kFloat };
using Value = std::variant<std::string, int32_t, float>;  ///< In the order of `Type`.
using Entries = std::map<std::string, Value, std::less<>>;

struct State {
  Entries entries;
  fs::path file;  ///< Empty while the store lives in memory only.
  bool changed = false;
  bool blocked = false;  ///< `file` holds something that could be neither read nor moved aside.
} state;

/// FNV-1a.
uint32_t Checksum(std::span<const uint8_t> bytes) {
  uint32_t hash = 2166136261;
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 16777619;
  return hash;
}

// Writes the entries in key order, so equal maps give equal bytes.
Bytes Encode(const Entries& entries) {
  BinaryWriter writer;
  writer.WriteString(kSignature);
  writer.Write<int32_t>(static_cast<int32_t>(entries.size()));
  for (const auto& [key, value] : entries) {
    writer.WriteString(key);
    writer.Write<uint8_t>(static_cast<uint8_t>(value.index()));
    if (value.index() == kString) writer.WriteString(std::get<kString>(value));
    if (value.index() == kInt) writer.Write<int32_t>(std::get<kInt>(value));
    if (value.index() == kFloat) writer.Write<float>(std::get<kFloat>(value));
  }
  // The sum is computed before it is appended, so it covers everything ahead of itself.
  writer.Write<uint32_t>(Checksum(writer.Data()));
  return writer.Data();
}

Value ReadValue(BinaryReader& reader) {
  const auto type = reader.Read<uint8_t>();
  if (type == kString) return reader.ReadString();
  if (type == kInt) return reader.Read<int32_t>();
  if (type == kFloat) return reader.Read<float>();
  throw std::runtime_error("a value has an unknown type");
}

Entries ReadEntries(const fs::path& file) {
  const auto bytes = files::Read(file);
  if (!bytes) throw std::runtime_error("it does not open");
  BinaryReader reader(*bytes);
  if (reader.ReadString() != kSignature) throw std::runtime_error("it is of another format");
  Entries entries;
  for (int count = reader.ReadCount(); count > 0; --count) {
    std::string key = reader.ReadString();
    entries[std::move(key)] = ReadValue(reader);
  }
  // The position now stands just behind the last entry. Taking the sum before the next read keeps
  // the stored checksum out of it, as in `Encode`.
  const uint32_t checksum = Checksum(std::span(*bytes).first(reader.Position()));
  if (reader.Read<uint32_t>() != checksum) throw std::runtime_error("it is damaged");
  return entries;
}

// Tries the suffixes `.unreadable-1`, `.unreadable-2` and so on until one is free, so files kept
// earlier are not overwritten.
void MoveAside(std::string_view reason) {
  std::error_code error;
  fs::path aside;
  int number = 0;
  do {
    aside = Format("{}.unreadable-{}", state.file.string(), ++number);
  } while (fs::exists(aside, error));
  fs::rename(state.file, aside, error);
  // After a successful rename the path is free, and the next save may write there.
  state.blocked = static_cast<bool>(error);
  LogError("Store: cannot read {}: {}. {}", state.file.string(), reason,
           error ? "Nothing will be saved." : Format("It is kept as {}.", aside.filename().string()));
}

template <class T>
const T* Find(std::string_view key) {
  const auto entry = state.entries.find(key);
  // A value of another type gives null here, just like an absent key.
  return entry == state.entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Set(std::string_view key, T value) {
  // Setting an equal value leaves the store unchanged and spares a write. A value of another type
  // is not found, so it is replaced together with its type.
  if (const T* old = Find<T>(key); old && *old == value) return;
  state.entries.insert_or_assign(std::string(key), std::move(value));
  state.changed = true;
}

}  // namespace

void Open(const fs::path& file) {
  // This also resets `changed` and `blocked`, which belonged to the previous file.
  state = {.file = file};
  std::error_code error;
  // A file that does not exist is no failure: the store starts empty and nothing is logged.
  if (fs::status(file, error).type() == fs::file_type::not_found) return;
  try {
    state.entries = ReadEntries(file);
  } catch (const std::runtime_error& failure) {
    MoveAside(failure.what());
  }
}

void Close() {
  Save();
  state = {};
}

bool Save() {
  // With nothing to write, or nowhere to write it, the save counts as successful.
  if (!state.changed || state.file.empty()) return true;
  state.changed = !Guarded("Store: cannot save", [] {
    if (state.blocked) throw std::runtime_error(Format("the unreadable {} is in the way", state.file.string()));
    files::Replace(state.file, Encode(state.entries));
  });
  return !state.changed;
}

bool Has(std::string_view key) { return state.entries.contains(key); }
// The `|=` keeps an earlier unsaved change marked when this key is absent.
void Delete(std::string_view key) { state.changed |= state.entries.erase(std::string(key)) > 0; }

void DeleteAll() {
  state.entries.clear();
  state.changed = true;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
  const auto* value = Find<int32_t>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }

}  // namespace kestro::store
