/*
 * Delivers each message on the thread that logs it, in the order the listeners registered, under
 * the mutex that also guards registration, so a listener's destructor waits for a delivery running
 * on another thread.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace kestro {
namespace {

std::recursive_mutex log_mutex;  // A listener may log.
constinit std::vector<LogListener*> listeners;

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  const std::lock_guard lock(log_mutex);
  for (LogListener* listener : listeners) listener->handler_(level, message);
  if (!listeners.empty()) return;
  const char* prefix = level == LogLevel::kError ? "error: " : level == LogLevel::kWarning ? "warning: " : "";
  // The precision bounds the read, as a string view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

LogListener::LogListener(Handler handler) : handler_(std::move(handler)) {
  const std::lock_guard lock(log_mutex);
  listeners.push_back(this);
}

LogListener::~LogListener() {
  const std::lock_guard lock(log_mutex);
  std::erase(listeners, this);
}

}  // namespace kestro
