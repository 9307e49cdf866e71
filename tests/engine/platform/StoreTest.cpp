/*
 * Tests the key-value store against a real file in a temporary folder, through restarts, damage,
 * failed writes and a killed process. The store is global state, so the fixture opens it before
 * each test and closes it afterwards. Opening it again stands for a new run of the program.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "support/ErrorWatch.h"
#include "support/TemporaryFolder.h"

namespace kestro {
namespace {

class Store : public testing::Test {
 protected:
  void SetUp() override { store::Open(file); }
  void TearDown() override { store::Close(); }

  TemporaryFolder folder;
  // The folder in between does not exist yet, so the store has to create it. This member uses
  // folder and must stay declared after it.
  const std::filesystem::path file = folder.Path() / "new folder" / "test.store";
};

TEST_F(Store, KeepsTypedValuesAcrossRuns) {
  // The length is given because the text contains a zero byte, where a plain C string would end.
  const std::string awkward("<a b=\"\n\"/>\0\xFF", 12);
  store::SetString("text", awkward);
  store::SetInt("number", -7);
  store::SetFloat("float", 0.1f);
  store::SetInt("gone", 1);
  store::Save();
  // Deleted after the save, so it stays gone only if Close writes changes too.
  store::Delete("gone");
  store::Close();
  EXPECT_FALSE(store::Has("text"));

  store::Open(file);
  EXPECT_EQ(store::GetString("text"), awkward);
  EXPECT_EQ(store::GetInt("number"), -7);
  EXPECT_EQ(store::GetFloat("float"), 0.1f);
  // A value of another type counts as missing and gives the default.
  EXPECT_EQ(store::GetInt("text", 5), 5);
  EXPECT_FALSE(store::Has("gone"));

  store::DeleteAll();
  store::Close();
  store::Open(file);
  EXPECT_FALSE(store::Has("text"));
}

TEST_F(Store, DamagedFileIsKeptAsideAndNeverOverwritten) {
  store::SetString("money", "1000");
  store::Save();
  const Bytes good = *files::Read(file);
  Bytes flipped = good;
  flipped[good.size() - 5] ^= 1;
  const Bytes damaged[] = {flipped, Bytes(good.begin(), good.end() - 6), Bytes()};

  for (const Bytes& content : damaged) {
    files::Write(file, content);
    ExpectError("cannot read");
    store::Open(file);
    EXPECT_FALSE(store::Has("money"));
    store::SetInt("fresh", 1);
    EXPECT_TRUE(store::Save());
  }
  // Each damaged file got a number of its own, and the saves in between left its bytes alone.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(files::Read(file.string() + ".unreadable-" + std::to_string(i + 1)), damaged[i]);
}

TEST_F(Store, FullDiskIsReportedAndLeavesTheOldState) {
  store::SetString("look", "old");
  store::Save();
  const Bytes old = *files::Read(file);

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered, since a process may raise that again up to the hard one.
  const rlimit tight = {100, usual.rlim_max};
  // Writing past the limit raises this signal, which would end the process. Ignored, it lets the
  // write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  store::SetString("look", std::string(1000, 'n'));
  ExpectError("cannot save");
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool saved = store::Save();
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_FALSE(saved);
  EXPECT_EQ(files::Read(file), old);
  // The failed save leaves no partial file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

  EXPECT_TRUE(store::Save());
  store::Open(file);
  EXPECT_EQ(store::GetString("look").size(), 1000u);
}

TEST_F(Store, KillDuringASaveLeavesOneWholeState) {
  const auto save = [](int version) {
    store::SetInt("version", version);
    store::SetString("bulk", std::string(200'000, static_cast<char>(version)));
    store::Save();
  };
  // Gives the first round a complete file even if its child is killed before it saves anything.
  save(0);
  for (int round = 0; round < 25; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // Only the child enters this loop, and it saves until it is killed.
    for (int version = 1; saver == 0; ++version) save(version);
    // The delay grows from 0.5 to 9.4 ms, so that the kills land at different moments of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * round));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    store::Open(file);
    // The letters are derived from the version, so a mix of two saves would not match.
    ASSERT_TRUE(store::GetString("bulk") == std::string(200'000, static_cast<char>(store::GetInt("version"))));
  }
}

}  // namespace
}  // namespace kestro
