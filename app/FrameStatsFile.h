#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace looplegion {

// How long each step of start-up took, from the start of the run to the end of the first frame.
class StartupTimings {
public:
    StartupTimings() : last_(std::chrono::steady_clock::now()) {}
    // Closes the step that ran since the previous mark, `secondsAgo` before now (for a step whose
    // end was measured inside a call that went on with the next one).
    void Mark(std::string step, double secondsAgo = 0.0) {
        const auto end = std::chrono::steady_clock::now() -
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(secondsAgo));
        steps_.emplace_back(std::move(step), std::chrono::duration<double>(end - last_).count());
        last_ = end;
    }
    const std::vector<std::pair<std::string, double>>& steps() const { return steps_; }
    // Writes "step,ms" rows and a total; false when the file cannot be written.
    bool Write(const std::filesystem::path& file) const;

private:
    std::chrono::steady_clock::time_point last_;
    std::vector<std::pair<std::string, double>> steps_;
};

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
