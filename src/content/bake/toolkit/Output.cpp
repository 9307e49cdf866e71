/*
 * Writes a generator's files into the data folder, except where an artist's file takes the path.
 * Text, images and models are all turned into bytes that pass through `WriteBytes`, which writes
 * them and notes their size in the mutex-guarded `WrittenFiles`. Two helpers serve the generators:
 * random numbers seeded by name, and a parallel loop.
 */
#include "content/bake/toolkit/Output.h"

#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "content/bake/toolkit/ModelFile.h"
#include "content/bake/toolkit/Painter.h"
#include "engine/platform/Files.h"

namespace kestro::bake {

void WrittenFiles::Add(std::string_view path, uintmax_t size) {
  const std::lock_guard lock(mutex_);
  // Writing a path again replaces its size.
  sizes_[std::string(path)] = size;
}

void WrittenFiles::AddHandMade(std::string_view path) {
  const std::lock_guard lock(mutex_);
  hand_made_.emplace(path);
}

std::map<std::string, uintmax_t> WrittenFiles::Sizes() const {
  const std::lock_guard lock(mutex_);
  return sizes_;
}

std::set<std::string> WrittenFiles::HandMade() const {
  const std::lock_guard lock(mutex_);
  return hand_made_;
}

HandMadeFiles HandMadeFilesIn(const std::filesystem::path& folder) {
  HandMadeFiles paths;
  if (!std::filesystem::is_directory(folder)) return paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Forward slashes on every system, so that the entries match the paths that generators pass.
    if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(folder).generic_string());
  }
  return paths;
}

bool Output::IsHandMade(std::string_view path) const {
  if (!hand_made_ || !hand_made_->contains(path)) return false;
  if (written_) written_->AddHandMade(path);
  return true;
}

void Output::WriteBytes(std::string_view path, std::span<const uint8_t> bytes) const {
  if (IsHandMade(path)) return;
  files::Write(folder_ / path, bytes);
  if (written_) written_->Add(path, bytes.size());
}

void Output::WriteText(std::string_view path, std::string_view text) const { WriteBytes(path, AsBytes(text)); }

void Output::WriteImage(std::string_view path, const Painter& picture) const {
  // `WriteBytes` checks again; asking here saves the encoding.
  if (IsHandMade(path)) return;
  std::vector<Color8> pixels;
  // PNG stores the top row first, so a picture 4 high is read in the order y = 3, 2, 1, 0.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) pixels.push_back(Color8::From(picture.At(x, y)));
  }
  std::string png;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &png, picture.Width(), picture.Height(), sizeof(Color8), pixels.data(), 0)) {
    throw std::runtime_error("Cannot encode " + std::string(path));
  }
  WriteText(path, png);
}

void Output::WriteModel(std::string_view path, const ModelFile& model) const {
  if (!IsHandMade(path)) WriteText(path, model.Encode(path));
}

Random RandomFor(std::string_view name) {
  // FNV-1a: the standard library's hash differs from one system to the next.
  uint64_t seed = 0xcbf29ce484222325;
  for (uint8_t byte : AsBytes(name)) seed = (seed ^ byte) * 0x100000001b3;
  return Random(seed);
}

void ForEachInParallel(int count, const std::function<void(int)>& job) {
  std::atomic<int> next = 0;
  // One slot for each index, so no two threads write to the same one. The failure thrown is that
  // of the lowest index, not the earliest in time.
  std::vector<std::exception_ptr> failures(count);
  const auto work = [&] {
    for (int index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
  };
  std::vector<std::jthread> helpers;
  const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()));
  // Starts at 1 because the calling thread works too, which also covers a reported core count of
  // 0.
  for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
  work();
  // Joins the helpers; only then may `failures` be read.
  helpers.clear();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace kestro::bake
