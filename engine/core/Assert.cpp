/*
 * Keeps one process-wide assertion handler, empty until set, and ends the program on a failed
 * assertion unless that handler throws. A handler that returns normally is followed by the log
 * entry and the abort.
 */
#include "engine/core/Assert.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

AssertHandler& Handler() {
    static AssertHandler handler;
    return handler;
}

} // namespace

// Hands back the previous handler, so a caller can restore it later.
AssertHandler SetAssertHandler(AssertHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

void AssertFailed(std::string_view expression, std::string_view message, std::string_view file, int line) {
    if (const AssertHandler& handler = Handler()) {
        handler(expression, message, file, line);
    }
    Log::Error("assertion failed: " + std::string(expression) + " (" + std::string(message) + ") at " +
               std::string(file) + ":" + std::to_string(line));
    std::abort();
}

} // namespace engine
