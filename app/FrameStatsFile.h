#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace looplegion {

// Writes one CSV row per frame: the frame, its unscaled time, how many fixed steps it ran, the
// whole frame, simulation and render, the wait for the frame limiter and the draw calls, then
// every section the frame loop measures (milliseconds).
class FrameStatsFile {
public:
    // False, with `error` saying why, when the file cannot be written.
    bool Open(const std::filesystem::path& file, std::string& error);
    // After each frame; `waitSeconds` is the time the loop slept or spun for the frame limiter.
    void Record(double waitSeconds);
    // Writes out what is buffered; false when any of it failed.
    bool Flush() {
        stream_.flush();
        return static_cast<bool>(stream_);
    }

private:
    std::ofstream stream_;
    size_t columns_ = 0; // sections named in the header
};

} // namespace looplegion
