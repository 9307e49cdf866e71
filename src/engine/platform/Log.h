#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/platform/Format.h"

namespace kestro {

enum class LogLevel { kInfo, kWarning, kError };

/// Hands one message to every listener, or to the standard error stream when there is none. Any thread may log.
void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... args) {
  WriteLog(LogLevel::kInfo, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
  WriteLog(LogLevel::kError, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

/// Receives the log for as long as it lives.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  friend void WriteLog(LogLevel, std::string_view);
  Handler handler_;
};

/// Runs `step`, logging whatever it throws as an error of `where`. Returns whether it finished.
bool Guarded(std::string_view where, auto&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    LogError("{}: {}", where, error.what());
    return false;
  }
}

}  // namespace kestro
