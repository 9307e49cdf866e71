#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "engine/math/Random.h"

namespace kestro::bake {

class ModelFile;
class Painter;

/// Where a generator puts its files. Paths are relative to the data folder and carry their extension; folders are
/// made as needed, and a failure throws. Any thread may write.
class Output {
 public:
  explicit Output(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void WriteBytes(std::string_view path, std::span<const uint8_t> bytes) const;
  void WriteText(std::string_view path, std::string_view text) const;
  /// As PNG.
  void WriteImage(std::string_view path, const Painter& picture) const;
  /// As binary glTF, ".glb".
  void WriteModel(std::string_view path, const ModelFile& model) const;

 private:
  std::filesystem::path folder_;
};

/// Random numbers that depend on nothing but the name, so that one thing's change leaves the others alone.
Random RandomFor(std::string_view name);

/// Calls `job` for 0..count - 1 on all cores, and throws the first failure when they are done.
void ForEachInParallel(int count, const std::function<void(int)>& job);

}  // namespace kestro::bake
