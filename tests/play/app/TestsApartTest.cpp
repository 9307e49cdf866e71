/*
 * Runs this same test program again as a child process, limited to four sample tests that exist
 * only while an environment variable is set, and checks in its output that the tests did not share
 * memory and that a failure and a death are both reported.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <utility>

#include "support/ChildProcess.h"

namespace kestro {
namespace {

constexpr const char* kSamples = "KESTRO_TESTS_APART_SAMPLES";

/// Tests for the one below to run, there only: they pass, fail and die.
class Sample : public testing::Test {
 public:
  explicit Sample(std::function<void()> body) : body_(std::move(body)) {}
  void TestBody() override { body_(); }

 private:
  std::function<void()> body_;
};

// Both mark samples expect 0 here: run in one process, the second would find 1 and fail.
int marks = 0;

// Initialised before main, because tests must be registered before RUN_ALL_TESTS.
const bool samples_registered = [] {
  if (!std::getenv(kSamples)) return false;
  const std::pair<const char*, std::function<void()>> samples[] = {
      {"LeavesAMark", [] { EXPECT_EQ(marks++, 0); }},
      {"FindsNoMark", [] { EXPECT_EQ(marks++, 0); }},
      {"Fails", [] { ADD_FAILURE() << "as it should"; }},
      {"IsKilled", [] { std::raise(SIGKILL); }},
  };
  for (const auto& [name, body] : samples) {
    testing::RegisterTest("TestsApartSample", name, nullptr, nullptr, __FILE__, __LINE__,
                          [body] { return new Sample(body); });
  }
  return true;
}();

TEST(EachTestApart, ARunOfAWholeProgramKeepsTestsApartAndReportsFailuresAndDeaths) {
  // The child inherits the variable, so it has to be set before the child starts.
  setenv(kSamples, "1", 1);
  ChildProcess run({"/proc/self/exe", "--gtest_filter=TestsApartSample.*"});
  unsetenv(kSamples);
  std::string output;
  for (std::string line; !(line = run.ReadLine()).empty();) output += line + '\n';
  EXPECT_NE(run.Wait(), 0);
  for (const char* line : {"[       OK ] TestsApartSample.LeavesAMark", "[       OK ] TestsApartSample.FindsNoMark",
                           "[  FAILED  ] TestsApartSample.Fails", "[  FAILED  ] TestsApartSample.IsKilled",
                           "[  PASSED  ] 2 tests.", "[  FAILED  ] 2 tests, listed below:"}) {
    EXPECT_THAT(output, testing::HasSubstr(line));
  }
  EXPECT_THAT(output, testing::HasSubstr("as it should"));
  // SIGKILL cannot be caught, so this line must come from a process other than the one that died.
  EXPECT_THAT(output, testing::ContainsRegex("IsKilled \\([0-9]+ ms\\): killed by Killed"));
}

}  // namespace
}  // namespace kestro
