/*
 * Swaps the engine's log sink for one that stores lines in memory, so tests can search what was
 * logged.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    // The sink holds this, so the capture must stay in place until its destructor puts the old
    // sink back.
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    engine::Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const Line& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Level and fragment must match in the same line.
bool LogCapture::Contains(engine::LogLevel level, const std::string& fragment) const {
    for (const Line& line : lines_) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace testing_support
