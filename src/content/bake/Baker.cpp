/*
 * Turns the command line into a list of generators, drops those that the record calls baked if
 * asked to, and runs the rest in parallel. Each job collects its own list of written files, and
 * only the bookkeeping at its end is shared, under one mutex. The exit code is 0 when all went
 * well or nothing was needed, 1 when a generator failed and 2 for arguments that cannot be used.
 */
#include "content/bake/Baker.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <ostream>

#include "content/bake/BakeRecord.h"
#include "content/bake/toolkit/Output.h"
#include "engine/platform/Files.h"
#include "engine/platform/Format.h"

namespace kestro::bake {
namespace {

constexpr int kFailure = 1;
constexpr int kMisuse = 2;

void PrintUsage(std::span<const Generator> generators, std::ostream& report) {
  report << "Usage: kestro-bake [--only NAME]... [--needed] [--out FOLDER] [--hand-made FOLDER]...\n"
            "Generates the game's models, textures, sounds and map into the data folder. With --needed, only what\n"
            "the folder lacks: what this build has not baked there, or whose files have gone or changed size.\n"
            "Whatever stands in a --hand-made folder is an artist's, and the bake writes nothing in its place.\n"
            "Generators:";
  for (const Generator& generator : generators) report << ' ' << generator.name;
  report << '\n';
}

/// Each generator's entry in the record goes before it starts and comes back once it has ended well.
bool RunAll(std::span<const Generator> generators, const std::filesystem::path& folder, const HandMadeFiles& hand_made,
            BakeRecord& record, std::ostream& report) {
  std::vector<std::string_view> names;
  for (const Generator& generator : generators) names.push_back(generator.name);
  record.Forget(names);
  std::mutex reporting;
  int finished = 0;
  bool all_succeeded = true;
  ForEachInParallel(static_cast<int>(generators.size()), [&](int index) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::string> failure;
    WrittenFiles written;
    // A failure is kept as text so that the other generators still run to their end.
    try {
      generators[index].run(Output(folder, &written, &hand_made));
    } catch (const std::exception& error) {
      failure = error.what();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Guards the counter, the result, the report and the record, whose `Add` also rewrites the
    // stamp file. A generator that failed is not added, so it stays unfinished and the next
    // `--needed` run picks it again.
    const std::lock_guard lock(reporting);
    all_succeeded &= !failure;
    if (!failure) record.Add(generators[index].name, written);
    report << Format("[{}/{}] {}: {}", ++finished, generators.size(), generators[index].name,
                     failure ? "FAILED: " + *failure : Format("{:.1f} s", took.count()))
           << std::endl;
  });
  // Has to wait for all of them: a file that has passed from one generator to another is spared
  // only once its new owner's entry lists it.
  record.RemoveLeftovers();
  return all_succeeded;
}

}  // namespace

int RunBaker(std::span<const std::string_view> arguments, std::span<const Generator> generators, std::ostream& report) {
  std::filesystem::path folder = files::DataFolder();
  std::vector<Generator> chosen;
  HandMadeFiles hand_made;
  bool only_needed = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    if (option == "--help") {
      PrintUsage(generators, report);
      return 0;
    }
    if (option == "--needed") {
      only_needed = true;
      continue;
    }
    // Every option from here on takes a value. As the last argument it gets an empty one, which
    // none of the branches accepts, so it ends as misuse, as an unknown option does.
    const std::string_view value = i + 1 < arguments.size() ? arguments[++i] : "";
    const auto named = std::ranges::find(generators, value, &Generator::name);
    if (option == "--out" && !value.empty()) {
      folder = value;
    } else if (option == "--hand-made" && !value.empty()) {
      hand_made.merge(HandMadeFilesIn(value));
    } else if (option == "--only" && named != generators.end()) {
      // A name given twice is run once; two runs side by side would write the same files.
      if (std::ranges::count(chosen, value, &Generator::name) == 0) chosen.push_back(*named);
    } else {
      report << Format("kestro-bake: cannot use \"{} {}\"; see --help\n", option, value);
      return kMisuse;
    }
  }
  // Without `--only` everything is chosen. This must precede the `--needed` filter, or a folder
  // with nothing left to bake would count as no choice and be baked in full.
  if (chosen.empty()) chosen.assign(generators.begin(), generators.end());
  BakeRecord record(folder, BakerBuild(), hand_made);
  if (only_needed) std::erase_if(chosen, [&](const Generator& generator) { return record.IsBaked(generator.name); });
  if (chosen.empty()) return 0;
  return RunAll(chosen, folder, hand_made, record, report) ? 0 : kFailure;
}

}  // namespace kestro::bake
