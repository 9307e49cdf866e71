#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Random.h"

namespace kestro::bake {

class ModelFile;
class Painter;

/// The files that one generator has written, with their sizes in bytes. Any thread may add to it.
class WrittenFiles {
 public:
  void Add(std::string_view path, uintmax_t size);
  std::map<std::string, uintmax_t> Sizes() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, uintmax_t> sizes_;
};

/// Where a generator puts its files. Paths are relative to the data folder and carry their extension; folders are
/// made as needed, and a failure throws. Any thread may write. Each file written is noted in `written`, if given.
class Output {
 public:
  explicit Output(std::filesystem::path folder, WrittenFiles* written = nullptr)
      : folder_(std::move(folder)), written_(written) {}

  void WriteBytes(std::string_view path, std::span<const uint8_t> bytes) const;
  void WriteText(std::string_view path, std::string_view text) const;
  /// As PNG.
  void WriteImage(std::string_view path, const Painter& picture) const;
  /// As binary glTF, ".glb".
  void WriteModel(std::string_view path, const ModelFile& model) const;

 private:
  std::filesystem::path folder_;
  WrittenFiles* written_;
};

/// Random numbers that depend on nothing but the name, so that one thing's change leaves the others alone.
Random RandomFor(std::string_view name);

/// Calls `job` for 0..count - 1 on all cores, and throws the first failure when they are done.
void ForEachInParallel(int count, const std::function<void(int)>& job);

}  // namespace kestro::bake
