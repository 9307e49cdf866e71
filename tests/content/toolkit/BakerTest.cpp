#include <gmock/gmock.h>

#include <sstream>

#include "content/bake/Baker.h"
#include "content/bake/toolkit/Output.h"
#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace kestro::bake {
namespace {

constexpr Generator kGenerators[] = {
    {"broken", [](const Output&) { throw std::runtime_error("no paint"); }},
    {"notes", [](const Output& output) { output.WriteText("Texts/Note.txt", "hello"); }},
};

TEST(Baker, RunsWhatIsChosenAndReportsFailures) {
  const struct {
    std::vector<std::string_view> arguments;
    int exit_code;
    const char* report;
    bool writes_note;
  } cases[] = {
      {{}, 1, "broken: FAILED: no paint", true},       {{"--only", "notes"}, 0, "[1/1] notes", true},
      {{"--only", "nothing"}, 2, "see --help", false}, {{"--only"}, 2, "see --help", false},
      {{"--help"}, 0, "broken notes", false},
  };
  for (auto [arguments, exit_code, expected_report, writes_note] : cases) {
    const TemporaryFolder folder;
    arguments.insert(arguments.begin(), {"--out", folder.Path().native()});
    std::ostringstream report;
    EXPECT_EQ(RunBaker(arguments, kGenerators, report), exit_code);
    EXPECT_THAT(report.str(), testing::HasSubstr(expected_report));
    EXPECT_EQ(files::Read(folder.Path() / "Texts/Note.txt").has_value(), writes_note);
  }
}

TEST(LongBaker, WritesTheSameBytesEveryTime) {
  const TemporaryFolder first;
  const TemporaryFolder second;
  for (const TemporaryFolder* folder : {&first, &second}) {
    const std::string_view arguments[] = {"--out", folder->Path().native()};
    std::ostringstream report;
    ASSERT_EQ(RunBaker(arguments, Generators(), report), 0) << report.str();
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(first.Path())) {
    const std::filesystem::path name = entry.path().lexically_relative(first.Path());
    EXPECT_TRUE(files::Read(entry.path()) == files::Read(second.Path() / name)) << name;
  }
}

}  // namespace
}  // namespace kestro::bake
