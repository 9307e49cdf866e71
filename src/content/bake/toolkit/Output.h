#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Random.h"

namespace kestro::bake {

/// Paths in the data folder where an artist's file stands in place of a baked one.
using HandMadeFiles = std::set<std::string, std::less<>>;
/// The files below `folder`, relative to it; none where there is no such folder.
HandMadeFiles HandMadeFilesIn(const std::filesystem::path& folder);

class ModelFile;
class Painter;

/// The files that one generator has written, with their sizes in bytes, and those that it left to an artist's. Any
/// thread may add to it.
class WrittenFiles {
 public:
  void Add(std::string_view path, uintmax_t size);
  void AddHandMade(std::string_view path);
  std::map<std::string, uintmax_t> Sizes() const;
  std::set<std::string> HandMade() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, uintmax_t> sizes_;
  std::set<std::string> hand_made_;
};

/// Where a generator puts its files. Paths are relative to the data folder and carry their extension; folders are
/// made as needed, and a failure throws. Any thread may write. Each file written is noted in `written`, if given. A
/// path in `hand_made` is left to the artist's file: nothing is written there, and `written` notes it as theirs.
class Output {
 public:
  explicit Output(std::filesystem::path folder, WrittenFiles* written = nullptr,
                  const HandMadeFiles* hand_made = nullptr)
      : folder_(std::move(folder)), written_(written), hand_made_(hand_made) {}

  void WriteBytes(std::string_view path, std::span<const uint8_t> bytes) const;
  void WriteText(std::string_view path, std::string_view text) const;
  /// As PNG.
  void WriteImage(std::string_view path, const Painter& picture) const;
  /// As binary glTF, ".glb".
  void WriteModel(std::string_view path, const ModelFile& model) const;

 private:
  /// Notes it as the artist's where it is.
  bool IsHandMade(std::string_view path) const;

  std::filesystem::path folder_;
  WrittenFiles* written_;
  const HandMadeFiles* hand_made_;
};

/// Random numbers that depend on nothing but the name, so that one thing's change leaves the others alone.
Random RandomFor(std::string_view name);

/// Calls `job` for 0..count - 1 on all cores, and throws the first failure when they are done.
void ForEachInParallel(int count, const std::function<void(int)>& job);

}  // namespace kestro::bake
