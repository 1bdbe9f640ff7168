#pragma once

#include <string>
#include <vector>

namespace engine {

// Wall-clock time the frame loop spent in each part of one frame: the behaviours' callbacks, the
// routines, and each registered system under its own name. For the stats file and the overlay.
struct FrameSection {
    std::string name;
    bool render = false; // a system of the Render phase
    double seconds = 0.0;
};

struct FrameTimings {
    // Same sections in the same order every frame; a system added later appends its own.
    std::vector<FrameSection> sections;
    int fixedSteps = 0;
    double seconds = 0.0; // the whole frame

    double renderSeconds() const {
        double total = 0.0;
        for (const FrameSection& section : sections) {
            total += section.render ? section.seconds : 0.0;
        }
        return total;
    }
    // Everything but drawing: game logic, physics, animation, input, interface.
    double simulationSeconds() const { return seconds - renderSeconds(); }
};

} // namespace engine
