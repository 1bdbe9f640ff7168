#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Area/MapTile.h"
#include "Assets/Game/Scripts/Capturable/CapturableItemBase.h"
#include "Assets/Game/Scripts/Capturable/ICapturableZone.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"

namespace Assets::Game::Scripts::Capturable {

// A base or outpost the squad can wreck; sits next to its ZoneController and is always captured
// with a team. The tile is the nearest MapTile on this object or above it, found when created.
class CapturableZone : public CapturableItemBase, public ICapturableZone {
public:
    static constexpr float kStageCompleteDelay = 2.0f; // real seconds after the last base fell
    static constexpr float kSoldierDeathDelay = 1.0f;  // unscaled seconds
    static constexpr float kLineWidthMultiplier = 1.0f;

    bool IsLastBase = false;
    engine::Ref<Zone::ZoneController> ZoneController;
    engine::Ref<Area::MapTile> MapTile;
    engine::Ref<engine::Collider> _collider;
    TeamType NextActivableTeam = TeamType::None; // kept for the scene; not read
    std::vector<engine::Ref<CapturableZone>> OutPostBases;
    std::vector<engine::Ref<engine::LineRenderer>> OutPostLines;

    // Throws engine::NotImplementedError.
    void Captured() override;
    // Heavy pulse, listeners, the tile takes this zone's owner; the last base wins the level.
    // The team is not read: a main base's owner was already handed to the player.
    void Captured(TeamType team) override;
    void SetOwner(const Managers::TeamInfo& team) override;
    // Throws engine::NotImplementedError.
    void SetOwner(TeamType team) override;
    bool GetCanCapturable() override { return CanCapturable; }
    TeamType GetOwner() override { return Owner; }
    engine::GameObject* GetSceneObject() override { return gameObject(); }
    void SetCanCapturable(bool canCapturable) override { CanCapturable = canCapturable; }

    CapturableItemType GetBasetype() override { return Basetype; }
    bool HasMapTile() override { return static_cast<bool>(MapTile); }
    // Needs the tile and the teams manager.
    void SetMapTileColorMaterial(TeamType team) override;
    // Soldiers without Health are skipped.
    void DecraseActiveSoldiersHealth() override;
    // Needs the teams manager when there are lines.
    void DrawLinesToOutposts(bool calledFromDestroyed) override;

    // Opponent2, then Opponent3; needs the teams manager.
    void ActivateAllTeams();
    // Needs a StressReceiver on the main camera.
    void ActivateCameraShake();
    bool StageCompleteConditions(TeamType team) const;
    void ActivateNewTeam();

    void Awake() override;

    // Every zone that has woken and is not yet gone, in waking order, and how many ever woke: lets
    // a watcher of the scene's zones skip searching the scene while no zone came, went or moved.
    static const std::vector<engine::Ref<CapturableZone>>& Woken() { return woken_; }
    static uint64_t WakeCount() { return wakeCount_; }

private:
    static inline std::vector<engine::Ref<CapturableZone>> woken_;
    static inline uint64_t wakeCount_ = 0;
};

} // namespace Assets::Game::Scripts::Capturable
