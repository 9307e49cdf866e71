/*
 * Turns logged errors into test failures through a listener on the test framework. ExpectError
 * fills a shared list, Hear strikes out entries as matching errors arrive, and the end of the test
 * reports what remains. An error must therefore be announced before it is logged.
 */
#include "support/ErrorWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/platform/Log.h"

namespace kestro {
namespace {

std::vector<std::string> expected_errors;

class ErrorWatch : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    unexpected_count_ = 0;
    listener_.emplace([this](LogLevel level, std::string_view message) { Hear(level, std::string(message)); });
  }

  void OnTestEnd(const testing::TestInfo&) override {
    listener_.reset();
    // The exchange empties the list, so that leftovers do not excuse errors in the next test.
    for (const std::string& text : std::exchange(expected_errors, {})) ADD_FAILURE() << "Not logged: " << text;
  }

 private:
  void Hear(LogLevel level, const std::string& message) {
    constexpr int kMostReported = 10;  // An error in a frame step comes again in every frame.
    if (level != LogLevel::kError) {
      if (std::getenv("KESTRO_TEST_LOG")) std::puts(message.c_str());
      return;
    }
    const auto match =
        std::ranges::find_if(expected_errors, [&](const auto& text) { return message.find(text) != message.npos; });
    if (match != expected_errors.end()) {
      // One entry excuses one error: after a count of 2, a third matching error fails the test.
      expected_errors.erase(match);
    } else if (unexpected_count_++ < kMostReported) {
      ADD_FAILURE() << "Logged error: " << message;
    }
  }

  std::optional<LogListener> listener_;
  int unexpected_count_ = 0;
};

}  // namespace

void ExpectError(std::string_view text, int count) {
  expected_errors.insert(expected_errors.end(), count, std::string(text));
}

void InstallErrorWatch() {
  // The framework's listener list takes ownership, hence the release.
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<ErrorWatch>().release());
}

}  // namespace kestro
