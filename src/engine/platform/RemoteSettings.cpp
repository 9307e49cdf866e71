/*
 * Keeps the settings as texts in one map and converts them when they are asked for. `Fetch` goes
 * through the same `Set` as outside callers, so a later line for a key replaces an earlier one.
 * The event comes last, when both files are in the map.
 */
#include "engine/platform/RemoteSettings.h"

#include <map>
#include <sstream>

#include "engine/platform/Files.h"
#include "engine/platform/Text.h"

namespace kestro::remote_settings {
namespace {

constexpr std::string_view kFileName = "RemoteSettings.txt";

std::map<std::string, std::string, std::less<>> values;

std::string WithLineBreaks(std::string text) {
  for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
  return text;
}

void ReadFile(const std::filesystem::path& file) {
  // When the read yields nothing, the file counts as empty and adds no settings.
  std::istringstream lines(std::string(AsText(files::Read(file).value_or(Bytes()))));
  for (std::string whole_line; std::getline(lines, whole_line);) {
    const std::string_view line = Trimmed(whole_line);
    // The first equals sign divides the line: `a = b=c` gives `a` the value `b=c`.
    const size_t equals = line.find('=');
    if (line.starts_with('#') || equals == line.npos) continue;
    Set(Trimmed(line.substr(0, equals)), WithLineBreaks(std::string(Trimmed(line.substr(equals + 1)))));
  }
}

}  // namespace

void Fetch() {
  values.clear();
  ReadFile(files::DataFolder() / kFileName);
  ReadFile(files::ProfileFolder() / kFileName);
  UpdatedEvent()();
}

BoundEvent<>& UpdatedEvent() {
  static BoundEvent<> event;
  return event;
}

bool Has(std::string_view key) { return values.contains(key); }

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

int GetInt(std::string_view key, int fallback) { return ParseNumber<int>(GetString(key)).value_or(fallback); }

bool GetBool(std::string_view key, bool fallback) {
  const std::string text = GetString(key);
  // Any other text, such as `yes`, gives the fallback, as does an absent key.
  return text == "true" || (fallback && text != "false");
}

void Set(std::string_view key, std::string_view value) { values[std::string(key)] = value; }

}  // namespace kestro::remote_settings
