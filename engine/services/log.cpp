/*
 * Formats each message into one line and hands it to a single sink shared by the whole process.
 */
#include "engine/services/log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

void warnOnStandardError(LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

LogSink& currentSink() {
    // Built at the first use, so logging works even while other static objects are being
    // constructed.
    static LogSink sink = warnOnStandardError;
    return sink;
}

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* format, std::va_list arguments) {
    // Longer messages are cut to 1023 characters, as `vsnprintf` keeps room for the terminator.
    std::array<char, 1024> line{};
    std::vsnprintf(line.data(), line.size(), format, arguments);
    currentSink()(level, line.data());
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    // The returned sink lets a caller restore it later.
    return std::exchange(currentSink(), std::move(sink));
}

void logDebug(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logWarning(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Warning, format, arguments);
    va_end(arguments);
}

}  // namespace engine
