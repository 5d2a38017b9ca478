#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning };
using LogSink = std::function<void(LogLevel level, std::string_view line)>;

/// Replaces the sink and returns the old one. At first warnings go to standard error, debug lines nowhere.
LogSink setLogSink(LogSink sink);

/// Both take a printf format and write one line.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

}  // namespace engine
