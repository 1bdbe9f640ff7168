#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Collects every log line written while it lives, then restores the previous sink.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    bool Contains(engine::LogLevel level, const std::string& fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    engine::Log::Sink previous_;
};

} // namespace testing_support
