#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

bool& Quiet() {
    static bool quiet = false;
    return quiet;
}

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    if (level == LogLevel::Info && Quiet()) {
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log::SetQuiet(bool quiet) { Quiet() = quiet; }

} // namespace engine
