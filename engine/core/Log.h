#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// In rising order of importance.
enum class LogLevel { Debug, Info, Warning, Error };

// The platform log. Messages go to stderr unless a sink is installed (tests capture with one).
// Not thread-safe: everything runs on the main thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Diagnostics for whoever is chasing a fault; shown only at the debug level.
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; returns the previous one so callers can restore it. An empty sink restores
    // the default stderr output.
    static Sink SetSink(Sink sink);
    // The default sink drops lines below this level (default Info).
    static void SetLevel(LogLevel level);
    static LogLevel level();
};

const char* ToString(LogLevel level);
// "error", "warn", "info" or "debug" (also "warning"); none for any other text.
std::optional<LogLevel> ParseLogLevel(std::string_view text);

} // namespace engine
