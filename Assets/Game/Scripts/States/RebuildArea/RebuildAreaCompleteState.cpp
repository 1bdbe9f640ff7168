/*
 * Hands a paid zone to the player, all within OnEnter. The pad's label and trigger are hidden
 * first, then the zone's look, its owner and its map tile are switched to the player's team, and
 * the capture sound plays.
 */
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaCompleteState.h"

#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"

namespace Assets::Game::Scripts::States::RebuildArea {

void RebuildAreaCompleteState::OnEnter() {
    RebuildAreaReferences& area = *_rebuildAreaReferences;
    area.CanvasPrice->gameObject()->SetActive(false);
    area.RebuildTriggerArea->gameObject()->SetActive(false);
    const Managers::TeamInfo player = Managers::TeamsManager::Instance->GetTeamInfoByName("Player");
    Zone::ZoneController& zone = *area.ZoneController;
    zone.ChangeZone(ZoneType::Normal);
    zone.SetDottedLineMaterial(player.DottedFloorColorMaterial.get());
    zone.SetInsideMaterial(player.InsideFloorColorMaterial.get());
    zone.ActivateOwnerItems(player.TeamName);
    // ICapturable is filled in by the references' Awake from ZoneController, so that must have run
    // with a zone assigned.
    area.ICapturable->SetOwner(player);
    area.CapturableZone->MapTile->SetOwner(TeamType::Player);
    Managers::SoundManager::Scripts::SoundManager::PlaySound(
        Managers::SoundManager::Scripts::SoundManager::kCapture);
}

} // namespace Assets::Game::Scripts::States::RebuildArea
