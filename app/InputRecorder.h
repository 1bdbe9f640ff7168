#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector2.h"

namespace looplegion {

// Writes what the player did as a scenario script: the stick whenever it changes and every tap
// on an interface element, each at the unscaled time of its frame. A headless run replays
// exactly (the same frames at the same times); see docs/running.md for windowed recordings.
class InputRecorder {
public:
    explicit InputRecorder(std::filesystem::path file) : file_(std::move(file)) {}

    // Once a frame, after the interface has seen the frame's pointers.
    void Frame(double now);
    // A tap the bot makes; the player's own taps are read from the pointer events.
    void Tapped(double now, const std::string& path);
    // The script so far, ending with a mark at `end`.
    nlohmann::json Script(double end) const;
    bool Write(double end, std::string& error) const;

private:
    std::filesystem::path file_;
    nlohmann::json steps_ = nlohmann::json::array();
    std::optional<engine::Vector2> stick_;
    bool started_ = false;
    bool tappedThisFrame_ = false;
};

} // namespace looplegion
