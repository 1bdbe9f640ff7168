#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

#include "app/AutoplayRoutes.h"
#include "app/AutoplaySteering.h"

namespace looplegion {

namespace {
constexpr float kAvoidRange = 10.0f; // patrols sense about 7 units away
constexpr float kAvoidWeight = 1.6f;
constexpr float kNoAvoidNearGoal = 3.0f;
constexpr double kStuckAfter = 1.5; // seconds with less than kStuckDistance of progress
constexpr float kStuckDistance = 0.5f;
constexpr double kSidestep = 0.8;
constexpr int kThinkEvery = 3;
constexpr float kStickGrid = 64.0f;
constexpr float kTurnDegrees = 5.0f;
constexpr float kKeepClear = 8.5f;     // patrols fire at about 7 units
constexpr float kGuardsOfGoal = 12.0f; // the guards of the goal are met anyway
constexpr double kRerouteEvery = 1.0;  // seconds; the way is asked again as the commander drifts
constexpr float kGoalMoved = 0.3f;
constexpr float kCornerReached = 0.6f;
} // namespace

void Autoplay::Frame(double now) {
    // A player looks and decides a few times a second; the stick follows the commander every frame.
    if (frame_++ % kThinkEvery == 0) {
        view_ = autoplay::Perceive();
        order_ = planner_.Next(view_, now);
        PlanSafeWay();
    } else {
        order_.tap.clear();
        if (const std::optional<engine::Vector2> at = SteeredPosition()) {
            view_.commander = *at;
        }
    }
    const autoplay::View& view = view_;
    const autoplay::Order& order = order_;
    if (!order.tap.empty()) {
        engine::GameObject* target = engine::GameObject::Find(order.tap);
        if (target != nullptr && engine::EventSystem::Tap(*target) && onTap_) {
            onTap_(now, order.tap);
        }
    }
    if (!order.goal) {
        Hold(std::nullopt);
        lastProgress_ = now;
        lastPosition_ = view.commander;
        return;
    }
    Hold(StickTowards(Heading(view, order, now)));
}

void Autoplay::PlanSafeWay() {
    std::vector<engine::Vector2> places{view_.commander};
    for (const autoplay::ZoneView& zone : view_.zones) {
        places.push_back(zone.position);
    }
    ground_.Refresh(places);
    safeAim_.reset();
    if (!order_.goal || !order_.avoid ||
        engine::Vector2::Distance(view_.commander, *order_.goal) <= kNoAvoidNearGoal) {
        return;
    }
    // The guards of the place it goes to are met anyway; everyone else is walked round.
    std::vector<engine::Vector2> threats = view_.patrols;
    for (const engine::Vector2& defender : view_.defenders) {
        if (engine::Vector2::Distance(defender, *order_.goal) > kGuardsOfGoal) {
            threats.push_back(defender);
        }
    }
    safeAim_ = ground_.NextStep(view_.commander, *order_.goal, threats);
}

void Autoplay::Hold(std::optional<engine::Vector2> stick) {
    if (stick) {
        // A thumb moves the stick in steps, not every frame: a new heading only when it has turned
        // enough, on a coarse grid (so that a recording of it stays short and exact).
        const auto snap = [](float v) { return std::round(v * kStickGrid) / kStickGrid; };
        stick = engine::Vector2(snap(stick->x), snap(stick->y));
        if (held_ && engine::Vector2::Angle(*held_, *stick) < kTurnDegrees) {
            return;
        }
    }
    if (held_.has_value() != stick.has_value() || (stick && (stick->x != held_->x || stick->y != held_->y))) {
        held_ = stick;
        engine::Input::SetScriptedAxes(held_);
    }
}

engine::Vector2 Autoplay::Waypoint(const engine::Vector2& at, const engine::Vector2& goal, double now) {
    if (routedAt_ < 0.0 || now - routedAt_ > kRerouteEvery ||
        engine::Vector2::Distance(goal, routeGoal_) > kGoalMoved) {
        route_ = autoplay::Route(at, goal);
        routeGoal_ = goal;
        routedAt_ = now;
    }
    while (route_.size() > 1 && engine::Vector2::Distance(at, route_.front()) < kCornerReached) {
        route_.erase(route_.begin());
    }
    // No way known (off the mesh, or no mesh): straight at it, as before.
    return route_.empty() ? goal : route_.front();
}

std::optional<engine::Vector2> Autoplay::Detour(const autoplay::View& view,
                                                const engine::Vector2& corner) const {
    // The patrol soldier nearest to the next leg of the way, if the leg passes within its fire.
    const engine::Vector2 leg = corner - view.commander;
    const float length = leg.magnitude();
    if (length < 0.5f) {
        return std::nullopt;
    }
    const engine::Vector2 along = leg / length;
    const auto offLeg = [&](const engine::Vector2& p) {
        const float t = std::clamp(engine::Vector2::Dot(p - view.commander, along), 0.0f, length);
        return engine::Vector2::Distance(p, view.commander + along * t);
    };
    const engine::Vector2* nearest = nullptr;
    for (const engine::Vector2& patrol : view.patrols) {
        if (offLeg(patrol) < kKeepClear && (nearest == nullptr || offLeg(patrol) < offLeg(*nearest))) {
            nearest = &patrol;
        }
    }
    if (nearest == nullptr) {
        return std::nullopt;
    }
    // Pass it on the side the commander is already on first, as wide as the ground allows.
    const engine::Vector2 side = engine::Vector2::Perpendicular(along);
    const float first = engine::Vector2::Dot(view.commander - *nearest, side) >= 0.0f ? 1.0f : -1.0f;
    for (const float sign : {first, -first}) {
        for (float extra = 0.0f; extra <= 4.0f; extra += 2.0f) {
            const engine::Vector2 point = *nearest + side * (sign * (kKeepClear + 1.0f + extra));
            const bool clear =
                std::none_of(view.patrols.begin(), view.patrols.end(), [&](const engine::Vector2& p) {
                    return engine::Vector2::Distance(p, point) < kKeepClear;
                });
            if (clear && autoplay::Walkable(point, 0.5f) && autoplay::StraightWay(view.commander, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

engine::Vector2 Autoplay::Heading(const autoplay::View& view, const autoplay::Order& order, double now) {
    engine::Vector2 aim = Waypoint(view.commander, *order.goal, now);
    const bool avoiding =
        !safeAim_ && order.avoid && engine::Vector2::Distance(view.commander, *order.goal) > kNoAvoidNearGoal;
    if (safeAim_) {
        aim = *safeAim_;
    }
    if (avoiding) {
        if (const std::optional<engine::Vector2> detour = Detour(view, aim)) {
            aim = *detour;
        }
    }
    const engine::Vector2 toGoal = aim - view.commander;
    engine::Vector2 heading = toGoal.normalized();
    if (avoiding) {
        const bool weak = view.squad < 8;
        const auto push = [&](const engine::Vector2& enemy) {
            const engine::Vector2 away = view.commander - enemy;
            const float distance = away.magnitude();
            if (distance > 0.01f && distance < kAvoidRange) {
                heading += away.normalized() * (kAvoidWeight * (kAvoidRange - distance) / kAvoidRange);
            }
        };
        for (const engine::Vector2& patrol : view.patrols) {
            push(patrol);
        }
        if (weak) {
            for (const engine::Vector2& defender : view.defenders) {
                push(defender);
            }
        }
    }
    // Pressed against a wall or a tree: step aside for a moment, the other way each time.
    if (engine::Vector2::Distance(view.commander, lastPosition_) > kStuckDistance) {
        lastPosition_ = view.commander;
        lastProgress_ = now;
    } else if (now - lastProgress_ > kStuckAfter) {
        sidestepUntil_ = now + kSidestep;
        sidestepSign_ = -sidestepSign_;
        lastProgress_ = now;
    }
    if (now < sidestepUntil_) {
        heading = engine::Vector2::Perpendicular(heading.normalized()) * sidestepSign_ +
                  heading.normalized() * 0.3f;
    }
    return heading.sqrMagnitude() > 1e-6f ? heading : toGoal;
}

} // namespace looplegion
