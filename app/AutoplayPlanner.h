#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

#include "app/AutoplayPerception.h"

namespace looplegion::autoplay {

// What the bot does this frame: run towards a ground point (or stand), and maybe tap.
struct Order {
    std::optional<engine::Vector2> goal; // none: let go of the stick
    bool avoid = true;                   // give patrols and defenders a wide berth on the way
    std::string tap;                     // object path of an interface element to tap
};

// Plays the level like a good player: soldiers first, then the outposts by nearness, their
// medals carried to the converter, upgrades and rebuilds when the purse allows, the last base
// once the outposts are taken. One task at a time; each ends on what the screen shows.
class Planner {
public:
    Order Next(const View& view, double now);

private:
    enum class Task { None, Recruit, Convert, Collect, Upgrade, Rebuild, Capture };

    void Choose(const View& view, double now);
    void ChooseTask(const View& view, double now);
    bool Finished(const View& view, double now);
    Order Pursue(const View& view, double now);
    Order Shop(const View& view, double now);
    std::optional<engine::Vector2> DragTailAway(const View& view, double now);
    const ZoneView* Target(const View& view) const;
    float WayLength(const View& view, const ZoneView& zone) const;
    bool Safe(const View& view, const engine::Vector2& point) const;
    bool Wanted(const View& view, const UpgradeRowView& row) const;
    int SquadWanted(const View& view) const;
    void PlanRing(const View& view, const ZoneView& zone);

    Task task_ = Task::None;
    double started_ = 0.0;
    double lastChange_ = 0.0; // the last time the task's measure (squad, load, money) moved
    int measure_ = 0;
    engine::Vector2 spot_;
    std::string zone_;
    std::vector<engine::Vector2> ring_;
    double ringDone_ = -1.0;
    double ringStarted_ = -1.0;
    std::vector<engine::Vector2> missed_; // medals a collect run did not get
    float health_ = 1.0f;
    double dragUntil_ = -1.0;
    engine::Vector2 dragFrom_;
    std::map<std::string, int> attempts_;
    struct Way {
        engine::Vector2 from;
        float length = 0.0f;
    };
    mutable std::map<std::string, Way> ways_; // by zone
    std::map<std::string, int> prices_;       // by buy button, as last seen in the panel; 0 maxed out
    double nextTap_ = 0.0;
    bool shopped_ = false;
    double nextUpgradeVisit_ = 0.0;
};

} // namespace looplegion::autoplay
