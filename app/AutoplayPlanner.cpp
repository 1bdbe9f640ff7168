#include "app/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"

#include "app/AutoplayRoutes.h"

namespace looplegion::autoplay {

namespace {
constexpr const char* kPlayButton = "Canvas/MainMenu/TapArea";
constexpr const char* kClosePanel = "Canvas/UpgradePanel/Card/Close";
constexpr double kTapEvery = 0.4;        // a player's pace between taps
constexpr float kReach = 0.8f;           // a spot counts as reached this close
constexpr float kRingMargin = 4.5f;      // ring this far outside a zone's edge
constexpr float kChainPerSoldier = 6.3f; // loop length one soldier of the chain closes
constexpr float kSenseRange = 8.0f;      // enemies notice the commander about this close, plus room
constexpr int kRingPoints = 16;
constexpr int kLastBaseSpares = 3;
constexpr float kPatrolClearance = 0.0f;
constexpr int kFirstUpgradeGuess = 100;
constexpr double kRingTurns = 1.25; // round once and across the tail of the chain
constexpr double kIdleGiveUp = 4.0; // a standing task whose measure stops moving ends
constexpr double kTaskGiveUp = 60.0;
constexpr double kRingGiveUp = 45.0;
constexpr double kCaptureGiveUp = 240.0; // the way to a far zone included
constexpr float kNearHome = 30.0f;
constexpr float kIncomePerSecond = 1.0f; // the wallet's own ticking, as the HUD shows it
constexpr float kPatience = 120.0f;      // seconds of it worth waiting for
constexpr double kSaveFor = 150.0;       // seconds a level spends saving for soldier upgrades
constexpr double kCollectGiveUp = 10.0;
constexpr float kHitTolerance = 0.004f; // a hit takes 1 % of the commander's health
constexpr double kDragFor = 3.0;
constexpr float kDragStep = 8.0f;
constexpr float kBesideShop = 6.0f;    // waits off the upgrade area, so that its panel stays shut
constexpr float kRingInnermost = 1.0f; // a shaped ring keeps this far outside the zone's edge
constexpr float kRingOutermost = 3.0f; // and at most this much wider than planned
constexpr float kBodyClearance = 2.0f; // from a soldier standing by the ring
constexpr float kOnGround = 0.3f;
constexpr float kWayFresh = 4.0f; // a known way's length holds until the commander moves this far

float Distance(const engine::Vector2& a, const engine::Vector2& b) {
    return engine::Vector2::Distance(a, b);
}

float RingRadius(const ZoneView& zone, int attempt) {
    // Every other attempt a little tighter: the chain may have been too short for the wide loop.
    return zone.radius + kRingMargin - (attempt % 2 == 1 ? 1.0f : 0.0f);
}

int SoldiersFor(float radius) {
    return static_cast<int>(std::ceil(2.0f * 3.14159265f * radius / kChainPerSoldier * 1.1f)) + 1;
}
} // namespace

Order Planner::Next(const View& view, double now) {
    if (view.phase == View::Phase::Menu) {
        if (now >= nextTap_) {
            nextTap_ = now + kTapEvery * 2.5;
            return {std::nullopt, false, kPlayButton};
        }
        return {};
    }
    if (view.phase != View::Phase::Playing) {
        return {};
    }
    if (view.panelOpen) {
        return Shop(view, now);
    }
    if (task_ == Task::None || Finished(view, now)) {
        Choose(view, now);
    }
    Order order = Pursue(view, now);
    if (const std::optional<engine::Vector2> away = DragTailAway(view, now)) {
        order.goal = away;
        order.avoid = true;
    }
    return order;
}

std::optional<engine::Vector2> Planner::DragTailAway(const View& view, double now) {
    // Enemies fire at the commander once any soldier of his chain comes into their range, from
    // however far away. Hit with no enemy near him means the tail hangs in a fight: walk on, away
    // from the nearest enemy, so that the chain follows out of it. A ring in progress is finished.
    const bool hit = view.health < health_ - kHitTolerance;
    health_ = view.health;
    const bool onRing = task_ == Task::Capture && ringStarted_ >= 0.0;
    if (onRing) {
        dragUntil_ = -1.0;
        return std::nullopt;
    }
    if (hit && task_ == Task::Collect) {
        missed_.push_back(spot_); // guarded after all: leave it
    }
    std::vector<engine::Vector2> enemies = view.patrols;
    enemies.insert(enemies.end(), view.defenders.begin(), view.defenders.end());
    const auto nearest =
        std::min_element(enemies.begin(), enemies.end(), [&view](const auto& a, const auto& b) {
            return Distance(view.commander, a) < Distance(view.commander, b);
        });
    if (nearest == enemies.end()) {
        return std::nullopt;
    }
    // On the way to a ring the way itself keeps out of fire; elsewhere any hit means walk away.
    if (hit && (task_ != Task::Capture || Distance(view.commander, *nearest) > kSenseRange)) {
        if (dragUntil_ < now) {
            dragFrom_ = *nearest;
            std::ostringstream line;
            line << "autoplay " << now << " s: the tail is under fire, away from (" << dragFrom_.x << ", "
                 << dragFrom_.y << "); health " << view.health;
            engine::Log::Debug(line.str());
        }
        dragUntil_ = now + kDragFor;
    }
    if (now >= dragUntil_) {
        return std::nullopt;
    }
    const engine::Vector2 away = (view.commander - dragFrom_).normalized();
    for (const float turn : {0.0f, 0.6f, -0.6f, 1.2f, -1.2f}) {
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        const engine::Vector2 heading(away.x * c - away.y * s, away.x * s + away.y * c);
        const engine::Vector2 point = view.commander + heading * kDragStep;
        if (Walkable(point, kOnGround) && StraightWay(view.commander, point)) {
            return point;
        }
    }
    return std::nullopt;
}

Order Planner::Shop(const View& view, double now) {
    if (now < nextTap_) {
        return {};
    }
    nextTap_ = now + kTapEvery;
    shopped_ = true;
    // Keep enough for the soldiers the next ring needs.
    const int reserve =
        std::max(0, SquadWanted(view) - view.squad) * static_cast<int>(std::ceil(view.recruitPrice));
    for (const UpgradeRowView& row : view.upgrades) {
        prices_[row.button] = row.interactable ? row.price : 0;
    }
    for (const UpgradeRowView& row : view.upgrades) {
        if (Wanted(view, row) && row.interactable && row.price > 0 && view.money - row.price >= reserve) {
            return {std::nullopt, false, row.button};
        }
    }
    return {std::nullopt, false, kClosePanel};
}

bool Planner::Wanted(const View& view, const UpgradeRowView& row) const {
    // Only the soldier upgrade outlives the level (the squad starts that strong in the next one),
    // so the purse goes there until it is full; speed and capacity after that.
    if (row.kind == UpgradeRowView::Kind::Soldier) {
        return true;
    }
    return std::none_of(view.upgrades.begin(), view.upgrades.end(), [this](const UpgradeRowView& other) {
        if (other.kind != UpgradeRowView::Kind::Soldier) {
            return false;
        }
        const auto known = prices_.find(other.button);
        return known == prices_.end() || known->second > 0;
    });
}

int Planner::SoldierUpgradePrice(const View& view) const {
    for (const UpgradeRowView& row : view.upgrades) {
        if (row.kind == UpgradeRowView::Kind::Soldier) {
            const auto known = prices_.find(row.button);
            return known != prices_.end() ? known->second : kFirstUpgradeGuess;
        }
    }
    return 0;
}

bool Planner::Safe(const View& view, const engine::Vector2& point) const {
    const auto near = [&point](const engine::Vector2& enemy) { return Distance(point, enemy) < kSenseRange; };
    return std::none_of(view.patrols.begin(), view.patrols.end(), near) &&
           std::none_of(view.defenders.begin(), view.defenders.end(), near);
}

float Planner::WayLength(const View& view, const ZoneView& zone) const {
    // The way round voids and walls, asked again only once the commander has moved on.
    auto known = ways_.find(zone.name);
    if (known == ways_.end() || Distance(known->second.from, view.commander) > kWayFresh) {
        const float length = RouteLength(view.commander, zone.position);
        known = ways_
                    .insert_or_assign(
                        zone.name,
                        Way{view.commander,
                            std::isfinite(length) ? length : Distance(view.commander, zone.position) * 3.0f})
                    .first;
    }
    return known->second.length;
}

const ZoneView* Planner::Target(const View& view) const {
    const auto last = std::find_if(view.zones.begin(), view.zones.end(), [](const ZoneView& z) {
        return z.lastBase && !z.ours && z.standing && z.capturable;
    });
    // Outposts with a patrol on their ring are left alone: the ring would run into its fire.
    const auto patrolled = [&view](const ZoneView& z) {
        return std::any_of(view.patrols.begin(), view.patrols.end(), [&z](const engine::Vector2& p) {
            return Distance(p, z.position) < RingRadius(z, 0) + kPatrolClearance;
        });
    };
    // Each outpost of the last base's side gets one ring before the last base: they pay for the
    // soldiers (a base that resupplies its outposts would keep the squad busy for ever). Other
    // sides' zones are not needed to win, and every fight costs the commander health.
    const auto open = [&](const ZoneView& z) {
        return z.small && !z.ours && z.standing && z.capturable && !attempts_.contains(z.name) &&
               !patrolled(z) && (last == view.zones.end() || z.team == last->team);
    };
    // A squad that can already close the last base's ring (or a purse that can soon buy it) goes there.
    bool strongEnough = false;
    if (last != view.zones.end()) {
        const auto tried = attempts_.find(last->name);
        const int need =
            SoldiersFor(RingRadius(*last, tried != attempts_.end() ? tried->second : 0)) + kLastBaseSpares;
        // The wallet also ticks up by itself: waiting a while at the tent is cheaper in health
        // than any outpost ring.
        const int soon = view.money + static_cast<int>(kIncomePerSecond * kPatience);
        strongEnough =
            view.squad + soon / std::max(1, static_cast<int>(std::ceil(view.recruitPrice))) >= need;
    }
    const bool outpostsLeft = !strongEnough && std::any_of(view.zones.begin(), view.zones.end(), open);
    const ZoneView* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const ZoneView& zone : view.zones) {
        if (zone.ours || !zone.standing || !zone.capturable) {
            continue;
        }
        if (zone.small ? (!open(zone) || strongEnough) : (!zone.lastBase || outpostsLeft)) {
            continue;
        }
        const auto tried = attempts_.find(zone.name);
        const float score = WayLength(view, zone) +
                            (tried != attempts_.end() ? 40.0f * static_cast<float>(tried->second) : 0.0f);
        if (score < bestScore) {
            bestScore = score;
            best = &zone;
        }
    }
    return best;
}

int Planner::SquadWanted(const View& view) const {
    const ZoneView* target = Target(view);
    if (target == nullptr) {
        return 0;
    }
    const auto tried = attempts_.find(target->name);
    // Spares for the last base: its guards and any patrol by it fight the chain as it closes.
    return SoldiersFor(RingRadius(*target, tried != attempts_.end() ? tried->second : 0)) +
           (target->lastBase ? kLastBaseSpares : 1);
}

void Planner::PlanRing(const View& view, const ZoneView& zone) {
    const int attempt = attempts_[zone.name]++;
    const float radius = RingRadius(zone, attempt);
    engine::Vector2 from = view.commander - zone.position;
    const float start = from.sqrMagnitude() > 0.0f ? std::atan2(from.y, from.x) : 0.0f;
    const float sign = attempt % 2 == 0 ? 1.0f : -1.0f;
    // The ring follows the ground: where a wall, a void or the border cuts the circle it draws in
    // towards the zone, never inside its edge. It also bends round soldiers standing on it (a
    // patrol by the base): running into them stops the commander in the middle of their fire.
    const auto blocked = [&view](const engine::Vector2& a, const engine::Vector2& b) {
        return std::any_of(view.patrols.begin(), view.patrols.end(), [&](const engine::Vector2& p) {
            return DistanceToSegment(p, a, b) < kBodyClearance;
        });
    };
    std::vector<float> radii;
    for (float r = radius; r > zone.radius + kRingInnermost - 0.01f; r -= 0.5f) {
        radii.push_back(r);
    }
    for (float r = radius + 0.5f; r <= radius + kRingOutermost; r += 0.5f) {
        radii.push_back(r);
    }
    std::vector<engine::Vector2> turn;
    for (int i = 0; i < kRingPoints; ++i) {
        const float angle = start + sign * 2.0f * 3.14159265f * static_cast<float>(i) / kRingPoints;
        const engine::Vector2 out(std::cos(angle), std::sin(angle));
        const auto fits = [&](float r, bool clearOfSoldiers) {
            const engine::Vector2 point = zone.position + out * r;
            const engine::Vector2 previous = turn.empty() ? point : turn.back();
            return Walkable(point, kOnGround) && (turn.empty() || StraightWay(previous, point)) &&
                   (!clearOfSoldiers || !blocked(previous, point));
        };
        // Clear of soldiers if the ground allows it, else at least on the ground.
        std::optional<float> chosen;
        for (const bool clearOfSoldiers : {true, false}) {
            for (const float r : radii) {
                if (!chosen && fits(r, clearOfSoldiers)) {
                    chosen = r;
                }
            }
        }
        turn.push_back(zone.position + out * chosen.value_or(zone.radius + kRingInnermost));
    }
    ring_.clear();
    const int points = static_cast<int>(kRingPoints * kRingTurns);
    for (int i = 0; i <= points; ++i) {
        ring_.push_back(turn[static_cast<size_t>(i % kRingPoints)]);
    }
    ringDone_ = -1.0;
    ringStarted_ = -1.0;
}

void Planner::Choose(const View& view, double now) {
    ChooseTask(view, now);
    static constexpr const char* kNames[] = {"none", "recruit", "convert", "collect",
                                             "save", "upgrade", "rebuild", "capture"};
    std::ostringstream line;
    line << "autoplay " << now << " s: " << kNames[static_cast<int>(task_)] << " at (" << spot_.x << ", "
         << spot_.y << ") " << (task_ == Task::Capture || task_ == Task::Rebuild ? zone_ : "") << "; squad "
         << view.squad << ", health " << view.health << ", money " << view.money << ", load " << view.load
         << "/" << view.capacity << " from (" << view.commander.x << ", " << view.commander.y << ")";

    engine::Log::Debug(line.str());
}

void Planner::ChooseTask(const View& view, double now) {
    task_ = Task::None;
    started_ = now;
    lastChange_ = now;
    const float price = std::max(1.0f, view.recruitPrice);
    std::vector<engine::Vector2> medals;
    for (const engine::Vector2& medal : view.medals) {
        const bool failed = std::any_of(missed_.begin(), missed_.end(), [&medal](const engine::Vector2& m) {
            return Distance(m, medal) < 0.5f;
        });
        if (Safe(view, medal) && !failed) {
            medals.push_back(medal);
        }
    }
    const int wanted = SquadWanted(view);
    const int reserve = std::max(0, wanted - view.squad) * static_cast<int>(std::ceil(price));
    // Far from home a few medals are not worth the way back through the patrols: sell them when the
    // load is worth it, when the soldiers wanted need the money, or on the way past.
    const bool nearHome = Distance(view.commander, view.converter) < kNearHome;
    const bool worthSelling =
        view.load >= view.capacity ||
        (medals.empty() && (nearHome || view.money < reserve || view.load * 2 >= view.capacity));
    if (view.load > 0 && worthSelling) {
        task_ = Task::Convert;
        spot_ = view.converter;
        measure_ = view.load;
        return;
    }
    for (const PadView& pad : view.pads) {
        if (view.money - reserve >= static_cast<int>(pad.price) && Safe(view, pad.position)) {
            task_ = Task::Rebuild;
            spot_ = pad.position;
            zone_ = pad.zone;
            measure_ = view.money;
            return;
        }
    }
    // Prices show only in the open panel: until it has been seen, guess the cheapest.
    const bool affordable =
        std::any_of(view.upgrades.begin(), view.upgrades.end(), [&](const UpgradeRowView& row) {
            const auto known = prices_.find(row.button);
            const int cost = known != prices_.end() ? known->second : kFirstUpgradeGuess;
            return Wanted(view, row) && cost > 0 && view.money - cost >= reserve;
        });
    if (affordable && now >= nextUpgradeVisit_ && Distance(view.commander, view.upgrade) < kNearHome) {
        task_ = Task::Upgrade;
        spot_ = view.upgrade;
        shopped_ = false;
        nextUpgradeVisit_ = now + 20.0;
        return;
    }
    if (!medals.empty() && view.load < view.capacity) {
        task_ = Task::Collect;
        spot_ = *std::min_element(medals.begin(), medals.end(), [&view](const auto& a, const auto& b) {
            return Distance(view.commander, a) < Distance(view.commander, b);
        });
        return;
    }
    if (view.squad < wanted) {
        task_ = Task::Recruit;
        spot_ = view.recruit;
        measure_ = view.squad;
        return;
    }
    const ZoneView* target = Target(view);
    // Before the last ring (which ends the level and its purse) the wallet's ticking buys soldier
    // upgrades, the only thing the next level keeps: wait for them a while beside the shop.
    if (target != nullptr && target->lastBase && SoldierUpgradePrice(view) > 0) {
        if (savingSince_ < 0.0) {
            savingSince_ = now;
        }
        if (now - savingSince_ < kSaveFor &&
            (view.money < SoldierUpgradePrice(view) + reserve || now < nextUpgradeVisit_)) {
            task_ = Task::Save;
            spot_ = view.upgrade + (view.upgrade - view.recruit).normalized() * kBesideShop;
            measure_ = view.money;
            return;
        }
    }
    if (const ZoneView* zone = target) {
        task_ = Task::Capture;
        zone_ = zone->name;
        spot_ = zone->position;
        PlanRing(view, *zone);
    }
}

bool Planner::Finished(const View& view, double now) {
    // A ring gives up some time after it began, however long the way to it was.
    if (task_ == Task::Capture
            ? (ringStarted_ >= 0.0 && now - ringStarted_ > kRingGiveUp) || now - started_ > kCaptureGiveUp
            : now - started_ > kTaskGiveUp) {
        return true;
    }
    const bool there = Distance(view.commander, spot_) < kReach * 2.0f;
    const auto moved = [&](int value) {
        if (value != measure_) {
            measure_ = value;
            lastChange_ = now;
        }
        return now - lastChange_ > kIdleGiveUp;
    };
    switch (task_) {
    case Task::None:
        return true;
    case Task::Recruit:
        return view.squad >= SquadWanted(view) ||
               (there && moved(view.squad) && view.money < view.recruitPrice &&
                now - lastChange_ > 4.0 * kIdleGiveUp);
    case Task::Convert:
        return view.load == 0 || (there && moved(view.load));
    case Task::Collect: {
        const bool gone =
            std::none_of(view.medals.begin(), view.medals.end(),
                         [this](const engine::Vector2& m) { return Distance(m, spot_) < 0.3f; });
        if (!gone && now - started_ > kCollectGiveUp) {
            missed_.push_back(
                spot_); // out of reach (it lies where the commander cannot stand, or he is full)
            return true;
        }
        return gone;
    }
    case Task::Save:
        return (view.money >= SoldierUpgradePrice(view) && now >= nextUpgradeVisit_) ||
               now - savingSince_ >= kSaveFor;
    case Task::Upgrade:
        return shopped_ || now - started_ > 15.0;
    case Task::Rebuild:
        return std::none_of(view.pads.begin(), view.pads.end(),
                            [this](const PadView& p) { return p.zone == zone_; }) ||
               (there && moved(view.money));
    case Task::Capture: {
        const auto zone = std::find_if(view.zones.begin(), view.zones.end(),
                                       [this](const ZoneView& z) { return z.name == zone_; });
        if (zone == view.zones.end() || zone->ours || !zone->standing) {
            return true;
        }
        return ringDone_ >= 0.0 && now - ringDone_ > 2.5;
    }
    }
    return true;
}

Order Planner::Pursue(const View& view, double now) {
    Order order;
    switch (task_) {
    case Task::None:
        return order;
    case Task::Capture:
        while (!ring_.empty() && Distance(view.commander, ring_.front()) < kReach) {
            ring_.erase(ring_.begin());
            if (ringStarted_ < 0.0) {
                ringStarted_ = now;
            }
            if (ring_.empty()) {
                ringDone_ = now;
            }
        }
        if (!ring_.empty()) {
            order.goal = ring_.front();
            // Once on the ring, hold the line: a detour would leave a gap in the chain.
            order.avoid = ring_.size() > static_cast<size_t>(kRingPoints * kRingTurns);
        }
        return order;
    default:
        if (Distance(view.commander, spot_) > kReach * 0.5f) {
            order.goal = spot_;
        }
        return order;
    }
}

} // namespace looplegion::autoplay
