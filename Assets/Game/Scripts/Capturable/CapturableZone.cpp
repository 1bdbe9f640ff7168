/*
 * Carries out what follows when a zone is taken: haptics, sound, the capture event, the map tile
 * and, for the last base, a delayed stage win. Awake has to run first, as it finds the tile and
 * collider and enters the zone in the static list of woken zones. Ownership is set separately,
 * from a team record, and the outpost lines read it when they are coloured. The rest are effects
 * that can be called on their own, on the zone's soldiers, the other teams and the camera.
 */
#include "Assets/Game/Scripts/Capturable/CapturableZone.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"
#include "Assets/Game/Scripts/Managers/TeamInfo.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"
#include "Assets/Game/Scripts/StressReceiver.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Capturable {

void CapturableZone::Awake() {
    // Destroyed zones are dropped only here, so between two wakes the list can still hold empty
    // references.
    std::erase_if(woken_, [](const engine::Ref<CapturableZone>& zone) { return zone.get() == nullptr; });
    woken_.emplace_back(this);
    // Never goes down: if one of 3 zones goes and another wakes, the list is still 3 long but the
    // count moves from 3 to 4.
    ++wakeCount_;
    MapTile = GetComponentInParent<Area::MapTile>();
    _collider = GetComponent<engine::Collider>();
}

void CapturableZone::Captured() {
    throw engine::NotImplementedError("a capturable zone is captured with a team");
}

void CapturableZone::Captured(TeamType /*team*/) {
    engine::Haptics::Play(engine::HapticType::Heavy);
    GameSound::PlaySound(GameSound::kCapture);
    OnCaptureEvent.Invoke();
    if (MapTile) {
        MapTile->OnItemCaptured(*this);
    }
    if (!IsLastBase) {
        return;
    }
    // Real time, so a paused game still wins; a level already unloaded by then is left alone.
    engine::Tweens::DelayedCall(
        kStageCompleteDelay,
        [] {
            // Checked when the delay ends, not when it is set. The callback captures nothing of
            // the zone, so the win still comes if the zone has been destroyed by then.
            if (Gameplaymanagernew::Instance) {
                Gameplaymanagernew::Instance->StageComplete();
            }
        },
        true);
}

void CapturableZone::SetOwner(const Managers::TeamInfo& team) {
    Owner = team.TeamName;
}

void CapturableZone::SetOwner(TeamType /*team*/) {
    throw engine::NotImplementedError("a capturable zone takes its owner from a team record");
}

void CapturableZone::SetMapTileColorMaterial(TeamType team) {
    MapTile->SetColorMaterial(team);
}

void CapturableZone::DecraseActiveSoldiersHealth() {
    Zone::ZoneEngagementItems* active =
        ZoneController->ZoneEngagementItemsController->GetActiveEngagementItems();
    // No active group simply means there is nobody to kill.
    if (active == nullptr) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& soldier : active->EngagementItems) {
        if (!soldier) {
            continue;
        }
        if (auto* health = soldier->GetComponent<Health>()) {
            health->DieAfterXSeconds(kSoldierDeathDelay);
        }
    }
}

void CapturableZone::DrawLinesToOutposts(bool calledFromDestroyed) {
    for (const engine::Ref<engine::LineRenderer>& line : OutPostLines) {
        // Looked up inside the loop, so a zone without lines never touches the teams manager.
        const Managers::TeamInfo info = Managers::TeamsManager::Instance->GetTeamInfoByName(
            calledFromDestroyed ? TeamType::Player : Owner);
        line->SetSharedMaterial(info.DottedFloorColorMaterial.get());
        line->SetWidthMultiplier(kLineWidthMultiplier);
    }
}

void CapturableZone::ActivateAllTeams() {
    Managers::TeamsManager::Instance->ActivateTeam(std::string(ToString(TeamType::Opponent2)));
    Managers::TeamsManager::Instance->ActivateTeam(std::string(ToString(TeamType::Opponent3)));
}

void CapturableZone::ActivateCameraShake() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        throw engine::MissingReferenceError("there is no main camera to shake");
    }
    auto* receiver = camera->GetComponent<StressReceiver>();
    if (receiver == nullptr) {
        throw engine::MissingReferenceError("the main camera has no StressReceiver");
    }
    // Enabling the receiver is all that is done here; a missing camera or receiver throws instead
    // of skipping the shake.
    receiver->SetEnabled(true);
}

bool CapturableZone::StageCompleteConditions(TeamType /*team*/) const {
    return IsLastBase;
}

void CapturableZone::ActivateNewTeam() {
}

} // namespace Assets::Game::Scripts::Capturable
