#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };

/// printf-style, one line a call, from any thread.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

/// Sends all lines to `sink`. Without one, errors go to standard error, and so do debug lines when the
/// environment has ZINDLE_DEBUG.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace engine
