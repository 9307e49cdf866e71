#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "content/bake/toolkit/Output.h"

namespace kestro::bake {

/// What the data folder holds of each generator's work, kept in its file `baked.stamp`. A generator counts as baked
/// only while its entry is there, was written by the same build of the baker, every file that the entry lists is
/// there with the size that it was written with, and the files that it left to an artist's are the artist's still. An
/// entry is marked unfinished before its generator runs, and written anew once the generator has ended well, each time
/// by replacing the whole file, so that a bake that stops half way leaves what it had not finished unbaked. An
/// unfinished entry keeps the files of the last bake that ended well, so that those that it no longer writes can go.
class BakeRecord {
 public:
  static constexpr std::string_view kFileName = "baked.stamp";

  /// Reads the record of `folder`; one that is missing or unreadable holds nothing. `baker` names the build of the
  /// baker, as `BakerBuild` does, and `hand_made` the artist's files of this bake.
  BakeRecord(std::filesystem::path folder, std::string baker, HandMadeFiles hand_made = {});

  bool IsBaked(std::string_view generator) const;
  /// Marks these generators' entries unfinished.
  void Forget(std::span<const std::string_view> generators);
  void Add(std::string_view generator, const WrittenFiles& files);
  /// Removes what a generator that has been baked again wrote when it was forgotten and wrote no more, unless another
  /// entry lists it or it is an artist's: a model whose row has gone leaves no file behind.
  void RemoveLeftovers();

 private:
  struct Entry {
    std::string baker;  ///< Empty while unfinished.
    std::map<std::string, uintmax_t> sizes;
    std::set<std::string> hand_made;
  };

  void Save() const;

  std::filesystem::path folder_;
  std::string baker_;
  HandMadeFiles hand_made_;
  std::map<std::string, Entry, std::less<>> entries_;
  /// The entries that `Add` has replaced, for `RemoveLeftovers`.
  std::map<std::string, Entry, std::less<>> forgotten_;
};

/// A hash of the running program's own file: another build of the baker may bake differently.
std::string BakerBuild();

}  // namespace kestro::bake
