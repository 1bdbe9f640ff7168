/*
 * Routes messages to an installed sink or, without one, to stderr. The level-named calls funnel
 * into Write, which reads the sink and the threshold from two function-local statics. SetSink and
 * SetLevel change those, so a change applies to later messages from anywhere in the program.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

// Built on first use, so logging from another file's static initialiser finds a constructed sink.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& Threshold() {
    static LogLevel threshold = LogLevel::Info;
    return threshold;
}

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

std::optional<LogLevel> ParseLogLevel(std::string_view text) {
    if (text == "debug") {
        return LogLevel::Debug;
    }
    if (text == "info") {
        return LogLevel::Info;
    }
    if (text == "warn" || text == "warning") {
        return LogLevel::Warning;
    }
    if (text == "error") {
        return LogLevel::Error;
    }
    return std::nullopt;
}

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    // A sink gets each message, Debug included; the threshold below filters the stderr output
    // alone.
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    if (level < Threshold()) {
        return;
    }
    // The view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetLevel(LogLevel level) {
    Threshold() = level;
}

LogLevel Log::level() {
    return Threshold();
}

} // namespace engine
