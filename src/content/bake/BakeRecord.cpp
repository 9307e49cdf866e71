/*
 * Parses a line-based text file into a map from generator to entry, answers from that map whether
 * a generator's work still stands, and writes the whole file anew after each change. The calls
 * build on one another: `Forget` blanks the baker but keeps the file list, `Add` moves that old
 * list aside and stores the new one, and `RemoveLeftovers` deletes what only the old lists name.
 * Nothing here locks, so callers must not let `Add` run on two threads at once.
 */
#include "content/bake/BakeRecord.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/platform/Files.h"
#include "engine/platform/Format.h"

namespace kestro::bake {

namespace {

constexpr std::string_view kHandMade = " hand-made ";

}  // namespace

BakeRecord::BakeRecord(std::filesystem::path folder, std::string baker, HandMadeFiles hand_made)
    : folder_(std::move(folder)), baker_(std::move(baker)), hand_made_(std::move(hand_made)) {
  const std::optional<Bytes> text = files::Read(folder_ / kFileName);
  if (!text) return;
  // "generator baker" on a line (the baker left out while unfinished), then " size path" for each of its files and "
  // hand-made path" for each that it left.
  std::istringstream lines{std::string(AsText(*text))};
  // Points into `entries_`; a std::map leaves its nodes in place, so later insertions do not
  // disturb it.
  Entry* entry = nullptr;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    if (!line.starts_with(' ')) {
      const size_t space = line.find(' ');
      entry = &entries_[line.substr(0, space)];
      // `Save` writes an unfinished entry as its name and one trailing space, so "hud " gives the
      // name "hud" and an empty baker.
      entry->baker = space == line.npos ? "" : line.substr(space + 1);
      continue;
    }
    // Must come before the number is parsed: "hand-made" is no number, so such a line would
    // otherwise void the whole record.
    if (entry && line.starts_with(kHandMade)) {
      entry->hand_made.insert(line.substr(kHandMade.size()));
      continue;
    }
    const char* const line_end = line.data() + line.size();
    uintmax_t size = 0;
    const auto [size_end, error] = std::from_chars(line.data() + 1, line_end, size);
    if (!entry || error != std::errc() || size_end == line_end || *size_end != ' ') {
      entries_.clear();  // Not ours: nothing in it can be trusted.
      return;
    }
    // The path is all that follows the space after the size, so it may itself contain spaces: "
    // 5120 a b.png" gives 5120 and "a b.png".
    entry->sizes[std::string(size_end + 1, line_end)] = size;
  }
}

bool BakeRecord::IsBaked(std::string_view generator) const {
  const auto found = entries_.find(generator);
  if (found == entries_.end() || found->second.baker != baker_) return false;
  const auto is_hand_made = [&](const std::string& path) { return hand_made_.contains(path); };
  if (!std::ranges::all_of(found->second.hand_made, is_hand_made)) return false;
  for (const auto& [path, size] : found->second.sizes) {
    // The generator wrote this file itself last time, but an artist's now takes its place, so it
    // has to run again to record the file as left alone.
    if (is_hand_made(path)) return false;
    std::error_code error;
    if (std::filesystem::file_size(folder_ / path, error) != size || error) return false;
  }
  return true;
}

void BakeRecord::Forget(std::span<const std::string_view> generators) {
  for (const std::string_view generator : generators) {
    if (const auto found = entries_.find(generator); found != entries_.end()) found->second.baker.clear();
  }
  Save();
}

void BakeRecord::Add(std::string_view generator, const WrittenFiles& files) {
  Entry& entry = entries_[std::string(generator)];
  // On a first bake `entry` is new and empty, so nothing is remembered as a leftover. The
  // reference stays good for the next line, since only the other map changes.
  forgotten_.insert_or_assign(std::string(generator), std::move(entry));
  entry = {baker_, files.Sizes(), files.HandMade()};
  Save();
}

void BakeRecord::RemoveLeftovers() {
  std::set<std::string_view> listed;
  for (const auto& [generator, entry] : entries_) {
    for (const auto& [path, size] : entry.sizes) listed.insert(path);
    listed.insert(entry.hand_made.begin(), entry.hand_made.end());
  }
  for (const auto& [generator, entry] : forgotten_) {
    for (const auto& [path, size] : entry.sizes) {
      if (listed.contains(path) || hand_made_.contains(path)) continue;
      std::error_code error;
      // The error is dropped on purpose: a file that has already gone is no failure.
      std::filesystem::remove(folder_ / path, error);
    }
  }
  forgotten_.clear();
}

void BakeRecord::Save() const {
  std::string text =
      "# What kestro-bake has written here: each generator, the build of the baker that ran it (none while it is\n"
      "# unfinished), and the size of each of its files, or \"hand-made\" where it left an artist's file in place.\n"
      "# `kestro-bake --needed` runs again a generator that is missing here, unfinished, was run by another build,\n"
      "# whose files are missing or of another size, or whose files have become an artist's or have stopped being "
      "one.\n";
  for (const auto& [generator, entry] : entries_) {
    text += Format("{} {}\n", generator, entry.baker);
    for (const auto& [path, size] : entry.sizes) text += Format(" {} {}\n", size, path);
    for (const std::string& path : entry.hand_made) text += Format("{}{}\n", kHandMade, path);
  }
  files::Replace(folder_ / kFileName, AsBytes(text));
}

std::string BakerBuild() {
  const std::optional<Bytes> program = files::Read("/proc/self/exe");
  if (!program) throw std::runtime_error("Cannot read the baker's own program");
  return Format("{:016x}", std::hash<std::string_view>()(AsText(*program)));
}

}  // namespace kestro::bake
