/*
 * Runs the baker in temporary folders with small generators, and checks which of them it runs,
 * what it leaves on disk and what it reports. The generators count their runs and obey global
 * flags that make one of them hang, fail or write less; Baked() clears the counts, runs the baker
 * and names those that ran. Most tests are a chain of bakes in one folder, where each depends on
 * the files and the record left by the one before. The last test bakes the real generators twice
 * and compares the bytes.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <sstream>
#include <thread>

#include "content/bake/BakeRecord.h"
#include "content/bake/Baker.h"
#include "content/bake/toolkit/Output.h"
#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace kestro::bake {
namespace {

// The broken one comes first, so a bake of everything also shows that a failure doesn't keep the
// next generator from running.
constexpr Generator kGenerators[] = {
    {"broken", [](const Output&) { throw std::runtime_error("no paint"); }},
    {"notes", [](const Output& output) { output.WriteText("Texts/Note.txt", "hello"); }},
};

TEST(Baker, RunsWhatIsChosenAndReportsFailures) {
  // Exit codes: 0 when all went well, 1 when a generator failed, 2 when the arguments make no
  // sense. A name that no generator has counts as the last.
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
  // Copies each case, since the output folder is put in front of its arguments.
  for (auto [arguments, exit_code, expected_report, writes_note] : cases) {
    const TemporaryFolder folder;
    arguments.insert(arguments.begin(), {"--out", folder.Path().native()});
    std::ostringstream report;
    EXPECT_EQ(RunBaker(arguments, kGenerators, report), exit_code);
    EXPECT_THAT(report.str(), testing::HasSubstr(expected_report));
    EXPECT_EQ(files::Read(folder.Path() / "Texts/Note.txt").has_value(), writes_note);
  }
}

// Counts and flags are atomic because the baker may run generators on threads of its own, as the
// half-way test below expects.
std::atomic<int> runs[3];
// The flags outlive a test, so one that raises a flag must lower it again before it ends.
std::atomic<bool> paint_runs_out = false;
std::atomic<bool> sea_hangs = false;
std::atomic<bool> sea_calm = false;

/// The second writes one file, may stop there, and then writes another.
constexpr Generator kThree[] = {
    {"sky", [](const Output& output) { ++runs[0], output.WriteText("Sky.txt", "blue"); }},
    {"sea",
     [](const Output& output) {
       // The order matters: the first file is written before the generator may hang or throw, so
       // that a stopped bake leaves something half done behind.
       ++runs[1];
       output.WriteText("Sea/Waves.txt", "grey");
       while (sea_hangs) std::this_thread::sleep_for(std::chrono::milliseconds(10));
       if (paint_runs_out) throw std::runtime_error("no paint");
       if (!sea_calm) output.WriteText("Sea/Foam.txt", "white");
     }},
    {"sand", [](const Output& output) { ++runs[2], output.WriteText("Sand.txt", "yellow"); }},
};

/// The names of those of `kThree` that the bake ran, as "sky sand".
std::string Baked(const TemporaryFolder& folder, std::vector<std::string_view> arguments, int exit_code = 0) {
  // Counts start afresh, so the answer tells about this bake alone. Names come in the order of the
  // table, whatever order they ran in; an empty string means that nothing ran.
  for (std::atomic<int>& count : runs) count = 0;
  arguments.insert(arguments.begin(), {"--out", folder.Path().native()});
  std::ostringstream report;
  EXPECT_EQ(RunBaker(arguments, kThree, report), exit_code) << report.str();
  std::string names;
  for (size_t i = 0; i < std::size(kThree); ++i) {
    if (runs[i] > 0) names += (names.empty() ? "" : " ") + std::string(kThree[i].name);
  }
  return names;
}

void ChangeStamp(const TemporaryFolder& folder, std::string_view from, std::string_view to) {
  std::string stamp(AsText(*files::Read(folder.Path() / BakeRecord::kFileName)));
  // Replaces the first match only. The text must be there, or replace() throws, so a change in the
  // record's format shows up here.
  stamp.replace(stamp.find(from), from.size(), to);
  files::Write(folder.Path() / BakeRecord::kFileName, AsBytes(stamp));
}

TEST(Baker, WhenNeededOnlyBakesWhatAFailureLeftUndoneOrWhatHasGoneSince) {
  const TemporaryFolder folder;
  const std::filesystem::path& data = folder.Path();
  // One folder serves all the steps, so their order is part of the test. The first leaves "sea"
  // failed with the others done, so "--needed" then runs "sea" alone. Later steps spoil one file
  // or one stamp and expect just its generator, while a lost or unreadable record brings back all
  // three.
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<std::string_view> arguments;
    const char* baked;
  } steps[] = {
      {"a failure", [] { paint_runs_out = true; }, {}, "sky sea sand"},
      {"after a failure", [] { paint_runs_out = false; }, {"--needed"}, "sea"},
      {"nothing missing", [] {}, {"--needed"}, ""},
      {"a file removed", [&] { std::filesystem::remove(data / "Sky.txt"); }, {"--needed"}, "sky"},
      {"a file cut short", [&] { files::Write(data / "Sea/Foam.txt", AsBytes("wh")); }, {"--needed"}, "sea"},
      {"another baker", [&] { ChangeStamp(folder, "sand ", "sand 0"); }, {"--needed"}, "sand"},
      {"no record", [&] { std::filesystem::remove(data / BakeRecord::kFileName); }, {"--needed"}, "sky sea sand"},
      {"one chosen", [] {}, {"--only", "sky"}, "sky"},
      {"after one chosen", [] {}, {"--needed"}, ""},
      {"a broken record", [&] { ChangeStamp(folder, "Sky.txt", "\n "); }, {"--needed"}, "sky sea sand"},
  };
  for (const auto& [what, change, arguments, baked] : steps) {
    change();
    // The expected exit code is read after the change, so the step that raises the flag expects a
    // failure.
    EXPECT_EQ(Baked(folder, arguments, paint_runs_out ? 1 : 0), baked) << what;
  }
}

TEST(Baker, LeavesAnArtistsFilesInPlaceOfTheBakedOnesAndBakesAgainWhenTheyComeOrGo) {
  const TemporaryFolder data;
  const TemporaryFolder hand_made;
  // Kept in a variable because the arguments are views into it.
  const std::string folder = hand_made.Path().native();
  // The build copies the artist's files into the data folder.
  const auto paint = [&](const char* path, std::string_view text) {
    for (const TemporaryFolder* into : {&hand_made, &data}) files::Write(into->Path() / path, AsBytes(text));
  };
  const auto text_of = [&](const char* path) { return std::string(AsText(*files::Read(data.Path() / path))); };

  paint("Sea/Waves.txt", "painted by hand");
  // The generator of a painted file still runs, for the sake of its other file; only the painted
  // one is left alone.
  EXPECT_EQ(Baked(data, {"--hand-made", folder}), "sky sea sand");
  EXPECT_EQ(text_of("Sea/Waves.txt"), "painted by hand");
  EXPECT_EQ(text_of("Sea/Foam.txt"), "white");
  EXPECT_EQ(Baked(data, {"--needed", "--hand-made", folder}), "");

  // Of the same size as the baked one, so only the record can tell.
  paint("Sky.txt", "pink");
  EXPECT_EQ(Baked(data, {"--needed", "--hand-made", folder}), "sky");
  EXPECT_EQ(text_of("Sky.txt"), "pink");

  // Removed from the artist's folder alone. The copy in the data folder still says "painted by
  // hand", and the bake must notice that it has no owner any more and write over it.
  std::filesystem::remove(hand_made.Path() / "Sea/Waves.txt");
  EXPECT_EQ(Baked(data, {"--needed", "--hand-made", folder}), "sea");
  EXPECT_EQ(text_of("Sea/Waves.txt"), "grey");
  EXPECT_EQ(Baked(data, {"--needed", "--hand-made", folder}), "");
}

TEST(Baker, AFileThatItsGeneratorNoLongerWritesGoesOnceItHasBakedWell) {
  const TemporaryFolder folder;
  const auto has = [&](const char* path) { return files::Read(folder.Path() / path).has_value(); };
  EXPECT_EQ(Baked(folder, {}), "sky sea sand");
  // From here on "sea" would no longer write its foam. The first bake also fails, so the old foam
  // must stay; the next one succeeds, and the foam must go.
  sea_calm = true;
  paint_runs_out = true;
  EXPECT_EQ(Baked(folder, {"--only", "sea"}, 1), "sea");
  EXPECT_TRUE(has("Sea/Foam.txt")) << "a failed bake takes nothing away";
  paint_runs_out = false;
  EXPECT_EQ(Baked(folder, {}), "sky sea sand");
  sea_calm = false;
  EXPECT_FALSE(has("Sea/Foam.txt"));
  EXPECT_TRUE(has("Sea/Waves.txt") && has("Sky.txt") && has("Sand.txt"));
  // The record must have forgotten the foam too, or its absence would set off another bake.
  EXPECT_EQ(Baked(folder, {"--needed"}), "");
}

TEST(Baker, ABakeKilledHalfWayIsFinishedByTheNextAndNoMore) {
  const TemporaryFolder folder;
  // Empties the output buffers before the fork, so that the child has no copy of waiting text to
  // print a second time.
  std::fflush(nullptr);
  const pid_t baker = fork();
  ASSERT_GE(baker, 0);
  if (baker == 0) {
    // Set in the child's memory alone. In this process the flag stays false, so the later bakes
    // can finish.
    sea_hangs = true;
    std::ostringstream report;
    const std::string_view arguments[] = {"--out", folder.Path().native()};
    // Leaves at once: returning would carry the child on into the rest of the test and remove the
    // folder under its parent.
    _exit(RunBaker(arguments, kThree, report));
  }
  const auto half_way = [&] {
    // A new record for each look, to see what the child has written since the last one.
    const BakeRecord record(folder.Path(), BakerBuild());
    return files::Read(folder.Path() / "Sea/Waves.txt") && record.IsBaked("sky") && record.IsBaked("sand");
  };
  // Waits for about ten seconds at most. Being stuck in "sea", the child can't finish in the
  // meantime.
  for (int tries = 0; tries < 1000 && !half_way(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  kill(baker, SIGKILL);
  // Waits until the child is really gone, so that nothing writes to the folder while it is
  // examined. The state is then checked again, which also catches a wait that ran out.
  waitpid(baker, nullptr, 0);
  ASSERT_TRUE(half_way());

  EXPECT_EQ(Baked(folder, {"--needed"}), "sea");
  EXPECT_TRUE(files::Read(folder.Path() / "Sea/Foam.txt"));
  EXPECT_EQ(Baked(folder, {"--needed"}), "");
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
    // Compared inside EXPECT_TRUE, so that a difference prints the file's name and not its bytes.
    // A file that the second bake lacks reads as empty of value and differs.
    EXPECT_TRUE(files::Read(entry.path()) == files::Read(second.Path() / name)) << name;
  }
}

}  // namespace
}  // namespace kestro::bake
