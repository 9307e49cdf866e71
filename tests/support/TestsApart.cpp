/*
 * Runs the chosen tests in forked children and prints a report in the framework's style. A first
 * child lists the tests; the parent then starts one child per test, up to the job limit, and waits
 * for whichever ends first. The parent runs no test itself on this path, so the children inherit
 * an untouched state. The exit status alone decides the verdict, while the text of failures comes
 * from the child's own printer.
 */
#include "support/TestsApart.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace kestro {
namespace {

using Clock = std::chrono::steady_clock;

std::string NameOf(const testing::TestInfo& test) { return std::string(test.test_suite_name()) + "." + test.name(); }

/// In a test's own process: the lines of the usual report that belong to the test, without a run's header and footer.
/// The verdict comes from the process's exit, as other listeners may still fail the test after this one hears its end.
class OneTestPrinter : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    std::printf("[ RUN      ] %s\n", NameOf(test).c_str());
    std::fflush(stdout);
  }

  void OnTestPartResult(const testing::TestPartResult& result) override {
    // Successes are dropped here; failures and skips are printed.
    if (result.type() == testing::TestPartResult::kSuccess) return;
    const char* file = result.file_name() ? result.file_name() : "unknown file";
    const std::string line = result.line_number() >= 0 ? ":" + std::to_string(result.line_number()) : "";
    std::printf("%s%s: %s\n%s\n", file, line.c_str(), result.skipped() ? "Skipped" : "Failure", result.message());
    std::fflush(stdout);
  }
};

/// The tests that the command line and the environment choose, as `--gtest_list_tests` prints them.
std::vector<std::string> ChosenTests() {
  int ends[2];
  if (pipe(ends) != 0) return {};
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  // The listing runs in a child because it goes through RUN_ALL_TESTS and needs standard output
  // redirected, neither of which should touch this process.
  const pid_t lister = fork();
  if (lister == 0) {
    dup2(ends[1], STDOUT_FILENO);
    GTEST_FLAG_SET(list_tests, true);
    const int code = RUN_ALL_TESTS();
    std::fflush(nullptr);
    _exit(code);
  }
  // The read below returns 0 only when all writing ends are closed, this one included.
  close(ends[1]);
  std::string listing;
  char buffer[4096];
  for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) != 0;) {
    if (count > 0) listing.append(buffer, count);
    if (count < 0 && errno != EINTR) break;
  }
  close(ends[0]);
  // Reaping the lister here keeps it out of the later waits for any child.
  waitpid(lister, nullptr, 0);

  // "Suite." on a line, then "  Test" on each of the next; either may end with "  # " and its parameter.
  std::vector<std::string> tests;
  std::string suite;
  for (size_t start = 0, end; start < listing.size(); start = end + 1) {
    end = std::min(listing.find('\n', start), listing.size());
    std::string line = listing.substr(start, end - start);
    // Cuts off the parameter note: "Suite/0.  # TypeParam = int" becomes "Suite/0.", and a
    // following "  Works" gives "Suite/0.Works".
    line = line.substr(0, line.find("  #"));
    if (line.starts_with("  ")) {
      tests.push_back(suite + line.substr(2));
    } else if (!line.empty()) {
      suite = line;
    }
  }
  return tests;
}

// What the parent remembers of a child, kept under its process id until it is reaped.
struct Running {
  std::string name;
  Clock::time_point start;
  FILE* output;  ///< What it prints, while others run too; null when it prints straight away.
};

/// Returns the process's id.
pid_t Start(const Running& test) {
  std::fflush(nullptr);
  // The parent leaves here, with -1 if the fork failed. The child goes on and never returns to the
  // caller.
  if (const pid_t child = fork(); child != 0) return child;
  FILE* output = test.output;
  if (output) {
    dup2(fileno(output), STDOUT_FILENO);
    dup2(fileno(output), STDERR_FILENO);
  }
  GTEST_FLAG_SET(filter, test.name);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  // Release hands the usual printer over to the caller, so it is deleted here; otherwise its
  // header and footer would appear for each test.
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new OneTestPrinter);
  const int code = RUN_ALL_TESTS();
  std::fflush(nullptr);
  // _exit skips the exit handlers and static destructors copied from the parent, hence the flush
  // before it.
  _exit(code);
}

void PrintOutput(FILE* output) {
  if (!output) return;
  // The child wrote through the same open file, so its position stands at the end of the output.
  std::rewind(output);
  char buffer[4096];
  for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, output)) > 0;) std::fwrite(buffer, 1, count, stdout);
  std::fclose(output);
}

// An empty text means that the test passed. Exit code 1 gives "failed", and a death by signal
// names the signal.
std::string Verdict(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "failed";
  if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
  return "ended oddly";
}

long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

}  // namespace

int RunEachTestApart() {
  if (std::getenv("KESTRO_TESTS_IN_ONE_PROCESS") || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const std::vector<std::string> tests = ChosenTests();
  // An empty list, as when the pipe could not be made, also falls back to the usual run.
  if (tests.size() < 2) return RUN_ALL_TESTS();
  const char* jobs_text = std::getenv("KESTRO_TEST_JOBS");
  // An unset variable, "0" or text that is no number all give one job.
  const size_t jobs = std::max(1, jobs_text ? std::atoi(jobs_text) : 1);

  const Clock::time_point start = Clock::now();
  std::printf("[==========] Running %zu tests, each in a process of its own.\n", tests.size());
  std::map<pid_t, Running> running;
  std::vector<std::string> failed;
  for (size_t next = 0; next < tests.size() || !running.empty();) {
    while (next < tests.size() && running.size() < jobs) {
      // With several jobs the output goes to a temporary file, so that tests running together do
      // not mix their lines.
      const Running test{tests[next++], Clock::now(), jobs > 1 ? std::tmpfile() : nullptr};
      if (const pid_t child = Start(test); child > 0) {
        running.emplace(child, test);
      } else {
        std::printf("[  FAILED  ] %s: cannot start a process: %s\n", test.name.c_str(), std::strerror(errno));
        failed.push_back(test.name);
        if (test.output) std::fclose(test.output);
      }
    }
    // Reached when none of the starts succeeded: there is no child to wait for, and the loop goes
    // on to the next tests or ends.
    if (running.empty()) continue;
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    const auto found = running.find(ended);
    if (found == running.end()) continue;
    const Running& test = found->second;
    PrintOutput(test.output);
    const std::string verdict = Verdict(status);
    if (!verdict.empty()) failed.push_back(test.name);
    // A plain failure has already printed its reasons, so only other endings, such as a signal,
    // are added to the line.
    const std::string cause = verdict.empty() || verdict == "failed" ? "" : ": " + verdict;
    std::printf("%s%s (%lld ms)%s\n", verdict.empty() ? "[       OK ] " : "[  FAILED  ] ", test.name.c_str(),
                MillisecondsSince(test.start), cause.c_str());
    std::fflush(stdout);
    // `test` refers into this entry, so the entry goes only after its last use.
    running.erase(found);
  }

  std::printf("[==========] %zu tests ran, each in a process of its own. (%lld ms total)\n", tests.size(),
              MillisecondsSince(start));
  std::printf("[  PASSED  ] %zu tests.\n", tests.size() - failed.size());
  if (failed.empty()) return 0;
  std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
  for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
  return 1;
}

}  // namespace kestro
