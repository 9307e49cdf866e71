#include "content/bake/Baker.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <ostream>

#include "content/bake/toolkit/Output.h"
#include "engine/platform/Files.h"
#include "engine/platform/Format.h"

namespace kestro::bake {
namespace {

constexpr int kFailure = 1;
constexpr int kMisuse = 2;

void PrintUsage(std::span<const Generator> generators, std::ostream& report) {
  report << "Usage: kestro-bake [--only NAME]... [--out FOLDER]\n"
            "Generates the game's models, textures, sounds and map into the data folder.\nGenerators:";
  for (const Generator& generator : generators) report << ' ' << generator.name;
  report << '\n';
}

bool RunAll(std::span<const Generator> generators, const Output& output, std::ostream& report) {
  std::mutex reporting;
  int finished = 0;
  bool all_succeeded = true;
  ForEachInParallel(static_cast<int>(generators.size()), [&](int index) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::string> failure;
    try {
      generators[index].run(output);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const std::lock_guard lock(reporting);
    all_succeeded &= !failure;
    report << Format("[{}/{}] {}: {}", ++finished, generators.size(), generators[index].name,
                     failure ? "FAILED: " + *failure : Format("{:.1f} s", took.count()))
           << std::endl;
  });
  return all_succeeded;
}

}  // namespace

int RunBaker(std::span<const std::string_view> arguments, std::span<const Generator> generators, std::ostream& report) {
  std::filesystem::path folder = files::DataFolder();
  std::vector<Generator> chosen;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    if (arguments[i] == "--help") {
      PrintUsage(generators, report);
      return 0;
    }
    const std::string_view value = i + 1 < arguments.size() ? arguments[i + 1] : "";
    const auto named = std::ranges::find(generators, value, &Generator::name);
    if (arguments[i] == "--out" && !value.empty()) {
      folder = value;
    } else if (arguments[i] == "--only" && named != generators.end()) {
      if (std::ranges::count(chosen, value, &Generator::name) == 0) chosen.push_back(*named);
    } else {
      report << Format("kestro-bake: cannot use \"{} {}\"; see --help\n", arguments[i], value);
      return kMisuse;
    }
  }
  return RunAll(chosen.empty() ? generators : chosen, Output(folder), report) ? 0 : kFailure;
}

}  // namespace kestro::bake
