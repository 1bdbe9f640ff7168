/*
 * Collects frame timings into a fixed ring of samples and shows them in an ImGui window. Each
 * visible Draw stores one sample, then works out the newest, average and worst figures from the
 * ring and prints them as a table. All calls share one static state, so the visibility flag and
 * the history belong to the whole program.
 */
#include "engine/ui/StatsOverlay.h"

#include <algorithm>
#include <array>

#include <imgui.h>

#include "engine/render/Graphics.h"
#include "engine/time/PlayerLoop.h"

namespace engine {

namespace {

constexpr size_t kHistory = 60; // frames the average and the worst are taken over

struct Sample {
    double frame = 0.0; // milliseconds
    double simulation = 0.0;
    double render = 0.0;
    int drawCalls = 0;
};

struct OverlayState {
    bool visible = false;
    // A ring buffer: next is the slot to write, and filled counts the valid samples until it stops
    // at kHistory.
    std::array<Sample, kHistory> history{};
    size_t next = 0;
    size_t filled = 0;
};

OverlayState& state() {
    static OverlayState overlay;
    return overlay;
}

// Fills four cells, the label and three figures, to match the column count of the table in Draw.
void Row(const char* label, double last, double average, double worst) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(label);
    for (const double value : {last, average, worst}) {
        ImGui::TableNextColumn();
        ImGui::Text("%.2f", value);
    }
}

} // namespace

bool StatsOverlay::visible() {
    return state().visible;
}

void StatsOverlay::SetVisible(bool visible) {
    state().visible = visible;
}

void StatsOverlay::Draw() {
    OverlayState& s = state();
    if (!s.visible) {
        // Nothing is recorded while hidden, so after showing the window again the ring still holds
        // samples from before.
        return;
    }
    const FrameTimings& timings = PlayerLoop::lastFrameTimings();
    s.history[s.next] = {timings.seconds * 1000.0, timings.simulationSeconds() * 1000.0,
                         timings.renderSeconds() * 1000.0, Graphics::lastFrameStats().drawCalls};
    s.next = (s.next + 1) % kHistory;
    s.filled = std::min(s.filled + 1, kHistory);
    // The newest sample is one slot behind next. Adding kHistory first avoids unsigned
    // wrap-around: when next is 0 this gives 59.
    const Sample& last = s.history[(s.next + kHistory - 1) % kHistory];
    Sample sum;
    Sample worst;
    // Until the ring is full, the valid samples are exactly the first filled slots.
    for (size_t i = 0; i < s.filled; ++i) {
        const Sample& sample = s.history[i];
        sum.frame += sample.frame;
        sum.simulation += sample.simulation;
        sum.render += sample.render;
        // Each worst figure is taken separately, so the three may come from different frames.
        worst.frame = std::max(worst.frame, sample.frame);
        worst.simulation = std::max(worst.simulation, sample.simulation);
        worst.render = std::max(worst.render, sample.render);
    }
    // At least 1, because a sample was just stored, so the averages never divide by zero.
    const double count = static_cast<double>(s.filled);

    // Position and background alpha apply to the next window, so both have to be set before Begin.
    ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.7f);
    constexpr ImGuiWindowFlags kFlags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
        ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("Frame stats (F2)", nullptr, kFlags)) {
        if (ImGui::BeginTable("times", 4)) {
            // Fixed widths: figures that change every frame must not make the columns jump.
            const float labelWidth = ImGui::CalcTextSize("simulation").x;
            const float figureWidth = ImGui::CalcTextSize("0000.00").x;
            ImGui::TableSetupColumn("ms", ImGuiTableColumnFlags_WidthFixed, labelWidth);
            for (const char* heading : {"last", "avg", "worst"}) {
                ImGui::TableSetupColumn(heading, ImGuiTableColumnFlags_WidthFixed, figureWidth);
            }
            ImGui::TableHeadersRow();
            Row("frame", last.frame, sum.frame / count, worst.frame);
            Row("simulation", last.simulation, sum.simulation / count, worst.simulation);
            Row("render", last.render, sum.render / count, worst.render);
            // EndTable is called only if BeginTable returned true, whereas End below must follow
            // Begin whatever it returned.
            ImGui::EndTable();
        }
        ImGui::Text("draw calls %d, fixed steps %d", last.drawCalls, timings.fixedSteps);
    }
    ImGui::End();
}

} // namespace engine
