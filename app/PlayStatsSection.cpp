#include "app/PlayStatsSection.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/debug/StateDump.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"

namespace looplegion {

namespace {

using namespace Assets::Game::Scripts;

// What the last search of the zones saw of every zone that has woken. A zone is found only once it
// is active, so it has woken by then; each woken zone's own and its ancestors' parent changes move
// the transform hierarchy version (it is watched), being freed clears its handle, and a switch on
// or off shows in its flag.
struct ZoneWatch {
    struct Seen {
        engine::Ref<Capturable::CapturableZone> zone;
        bool active = false;
    };
    std::vector<Seen> seen;
    uint64_t wakeCount = 0;
    uint64_t hierarchyVersion = 0;
    const engine::Scene* scene = nullptr;
    bool valid = false;

    bool Holds() const {
        if (!valid || wakeCount != Capturable::CapturableZone::WakeCount() ||
            hierarchyVersion != engine::Transform::hierarchyVersion() ||
            scene != engine::SceneManager::activeScene()) {
            return false;
        }
        for (const Seen& entry : seen) {
            const Capturable::CapturableZone* zone = entry.zone.get();
            if (zone == nullptr || zone->gameObject()->activeInHierarchy() != entry.active) {
                return false;
            }
        }
        return true;
    }

    void Record() {
        seen.clear();
        for (const engine::Ref<Capturable::CapturableZone>& ref : Capturable::CapturableZone::Woken()) {
            Capturable::CapturableZone* zone = ref.get();
            if (zone != nullptr) {
                zone->transform()->WatchHierarchy();
                seen.push_back({ref, zone->gameObject()->activeInHierarchy()});
            }
        }
        wakeCount = Capturable::CapturableZone::WakeCount();
        hierarchyVersion = engine::Transform::hierarchyVersion();
        scene = engine::SceneManager::activeScene();
        valid = true;
    }
};

struct PlayStats {
    int soldiersBought = 0;
    int soldiersLost = 0;
    int moneyEarned = 0;
    int moneySpent = 0;
    int captures = 0;
    int rebuilds = 0;
    std::optional<double> wonAt;
    std::optional<double> lostAt;
    std::optional<int> squad;
    std::optional<int> money;
    std::map<std::string, ZoneType> zones;
    // The scene's zones, looked up again only when one may have come, gone, been switched on or
    // off or moved in the hierarchy: a search of the whole scene cost more than the rest of the
    // frame's logic, and the scene's structure changes most frames (shots, effects, pools).
    std::vector<Capturable::CapturableZone*> zoneList;
    ZoneWatch watch;
};

PlayStats& Stats() {
    static PlayStats stats;
    return stats;
}

nlohmann::json Section() {
    const PlayStats& s = Stats();
    const auto time = [](const std::optional<double>& t) { return t ? nlohmann::json(*t) : nlohmann::json(nullptr); };
    return {{"soldiersBought", s.soldiersBought}, {"soldiersLost", s.soldiersLost},
            {"moneyEarned", s.moneyEarned},       {"moneySpent", s.moneySpent},
            {"captures", s.captures},             {"rebuilds", s.rebuilds},
            {"wonAt", time(s.wonAt)},             {"lostAt", time(s.lostAt)}};
}

} // namespace

void AddPlayStatsSection() {
    engine::StateDump::Add("play", Section);
}

std::optional<double> PlayEndedAt() {
    return Stats().wonAt ? Stats().wonAt : Stats().lostAt;
}

void ResetPlayStats() {
    Stats() = PlayStats{};
}

void ObservePlay() {
    PlayStats& s = Stats();
    const double now = engine::Time::unscaledTimeAsDouble();
    if (const Gameplaymanagernew* level = Gameplaymanagernew::Instance.get()) {
        if (level->GameState() == ::GameState::LevelComplete && !s.wonAt) {
            s.wonAt = now;
        }
        if (level->GameState() == ::GameState::LevelFail && !s.lostAt && !s.wonAt) {
            s.lostAt = now;
        }
    }
    if (auto* squad = Humans::Player::GroupControllerPlayer::Instance.get()) {
        const int size = squad->GetGroupMemberCount();
        if (s.squad && size > *s.squad) {
            s.soldiersBought += size - *s.squad;
        } else if (s.squad && size < *s.squad) {
            s.soldiersLost += *s.squad - size;
        }
        s.squad = size;
    }
    if (const Managers::MoneyManager* money = Managers::MoneyManager::Instance.get()) {
        if (s.money && money->moneyAmount > *s.money) {
            s.moneyEarned += money->moneyAmount - *s.money;
        } else if (s.money && money->moneyAmount < *s.money) {
            s.moneySpent += *s.money - money->moneyAmount;
        }
        s.money = money->moneyAmount;
    }
    if (!s.watch.Holds()) {
        s.zoneList = engine::FindObjectsOfType<Capturable::CapturableZone>();
        s.watch.Record();
    }
    for (Capturable::CapturableZone* zone : s.zoneList) {
        const Zone::ZoneController* controller = zone->ZoneController.get();
        if (controller == nullptr) {
            continue;
        }
        const ZoneType type = controller->GetCurrentZoneType();
        const auto seen = s.zones.find(zone->gameObject()->name());
        if (seen != s.zones.end() && seen->second != type) {
            s.captures += type == ZoneType::Destroyed ? 1 : 0;
            s.rebuilds += seen->second == ZoneType::Destroyed && type == ZoneType::Normal ? 1 : 0;
        }
        s.zones[zone->gameObject()->name()] = type;
    }
}

} // namespace looplegion
