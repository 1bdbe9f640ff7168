/*
 * Writes two CSV files in milliseconds: one row per start-up step with a total, and one row per
 * frame. Record takes the last frame's timings from the player loop, so it must run after a frame
 * and before the next one. The first row fixes the section columns by position, and later rows
 * read the same positions. Write errors stay in the stream's state and are read after a flush.
 */
#include "app/FrameStatsFile.h"

#include <cstdio>

#include "engine/render/Graphics.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"

namespace looplegion {

namespace {

// "physics step" -> "physics_step_ms": a header a spreadsheet or a script reads without quoting.
std::string ColumnName(const std::string& section) {
    std::string column;
    for (const char c : section) {
        column += c == ' ' || c == ',' || c == '"' ? '_' : c;
    }
    return column + "_ms";
}

// Puts the comma in front, so the caller writes a row's first field itself: 0.0125 s goes out as
// ",12.5000".
void Milliseconds(std::ofstream& stream, double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, ",%.4f", seconds * 1000.0);
    stream << text;
}

} // namespace

bool StartupTimings::Write(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::trunc);
    stream << "step,ms\n";
    double total = 0.0;
    for (const auto& [step, seconds] : steps_) {
        stream << step;
        Milliseconds(stream, seconds);
        stream << '\n';
        total += seconds;
    }
    stream << "total";
    Milliseconds(stream, total);
    stream << '\n';
    // Forces the buffered rows out first, so that a full disk shows in the result. A file that
    // never opened has already failed and gives false too.
    stream.flush();
    return static_cast<bool>(stream);
}

bool FrameStatsFile::Open(const std::filesystem::path& file, std::string& error) {
    stream_.open(file, std::ios::trunc);
    if (!stream_) {
        error = "cannot write the stats file " + file.string();
        return false;
    }
    return true;
}

void FrameStatsFile::Record(double waitSeconds) {
    const engine::FrameTimings& timings = engine::PlayerLoop::lastFrameTimings();
    if (columns_ == 0) {
        // Sections that appear after the first frame stay out: every row keeps the header's shape.
        columns_ = timings.sections.size();
        stream_ << "frame,time,fixed_steps,frame_ms,simulation_ms,render_ms,wait_ms,draw_calls";
        for (size_t i = 0; i < columns_; ++i) {
            stream_ << ',' << ColumnName(timings.sections[i].name);
        }
        stream_ << '\n';
    }
    char head[64];
    std::snprintf(head, sizeof head, "%d,%.4f,%d", engine::Time::frameCount(),
                  engine::Time::unscaledTimeAsDouble(), timings.fixedSteps);
    stream_ << head;
    Milliseconds(stream_, timings.seconds);
    Milliseconds(stream_, timings.simulationSeconds());
    Milliseconds(stream_, timings.renderSeconds());
    Milliseconds(stream_, waitSeconds);
    stream_ << ',' << engine::Graphics::lastFrameStats().drawCalls;
    for (size_t i = 0; i < columns_; ++i) {
        Milliseconds(stream_, timings.sections[i].seconds);
    }
    stream_ << '\n';
}

} // namespace looplegion
