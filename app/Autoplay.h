#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

#include "app/AutoplayGround.h"
#include "app/AutoplayPlanner.h"

namespace looplegion {

// The built-in player: each frame it reads the screen, lets the planner pick what to do, and
// acts as a player would, with the stick (camera-relative) and taps on interface elements.
class Autoplay {
public:
    using TapListener = std::function<void(double now, const std::string& path)>;

    explicit Autoplay(TapListener onTap = {}) : onTap_(std::move(onTap)) {}

    // Once a frame, before the interface reads its pointers.
    void Frame(double now);

private:
    void Hold(std::optional<engine::Vector2> stick);
    // The way to the order's goal round the fire of patrols and guards, as far as the ground allows.
    void PlanSafeWay();
    engine::Vector2 Heading(const autoplay::View& view, const autoplay::Order& order, double now);
    // The next corner of the way round voids and walls to the order's goal.
    // A point beside the patrol that the next leg of the way would run into, if the ground has one.
    std::optional<engine::Vector2> Detour(const autoplay::View& view, const engine::Vector2& corner) const;
    engine::Vector2 Waypoint(const engine::Vector2& at, const engine::Vector2& goal, double now);

    autoplay::Planner planner_;
    autoplay::View view_;
    autoplay::Order order_;
    long frame_ = 0;
    std::optional<engine::Vector2> held_;
    TapListener onTap_;
    autoplay::GroundGrid ground_;
    std::optional<engine::Vector2> safeAim_;
    std::vector<engine::Vector2> route_;
    engine::Vector2 routeGoal_;
    double routedAt_ = -1.0;
    engine::Vector2 lastPosition_;
    double lastProgress_ = 0.0;
    double sidestepUntil_ = -1.0;
    float sidestepSign_ = 1.0f;
};

} // namespace looplegion
