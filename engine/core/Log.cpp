/*
 * Formats log lines and sends them to a shared sink or to standard error. Both log functions pass
 * their arguments to write(), which picks the destination under a lock, so that lines do not mix
 * and the sink is not replaced while it runs.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/core/Format.h"

namespace engine {
namespace {

struct Output {
  std::mutex mutex;
  std::function<void(LogLevel, std::string_view)> sink;
  // Read once, when the output is first used.
  bool showsDebug = std::getenv("ZINDLE_DEBUG") != nullptr;
};

Output& output() {
  // Never destroyed: a worker thread may still log while the process exits.
  static auto* instance = new Output;
  return *instance;
}

void write(LogLevel level, const char* pattern, va_list arguments) {
  Output& out = output();
  const std::lock_guard lock(out.mutex);
  if (out.sink) {
    // The lock is still held here, so a sink must not log or call setLogSink() itself. The text
    // lasts only for the call.
    out.sink(level, formatList(pattern, arguments));
  } else if (level == LogLevel::Error || out.showsDebug) {
    std::fprintf(stderr, "%s\n", formatList(pattern, arguments).c_str());
  }
}

}  // namespace

void logDebug(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  write(LogLevel::Debug, pattern, arguments);
  va_end(arguments);
}

void logError(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  write(LogLevel::Error, pattern, arguments);
  va_end(arguments);
}

// An empty function brings standard error back.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink) {
  const std::lock_guard lock(output().mutex);
  output().sink = std::move(sink);
}

}  // namespace engine
