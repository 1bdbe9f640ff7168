#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The platform log. Messages go to stderr unless a sink is installed (tests capture with one).
// Not thread-safe: everything runs on the main thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; returns the previous one so callers can restore it. An empty sink restores
    // the default stderr output.
    static Sink SetSink(Sink sink);
    // Info lines are dropped by the default sink when quiet (headless runs keep stdout clean).
    static void SetQuiet(bool quiet);
};

const char* ToString(LogLevel level);

} // namespace engine
