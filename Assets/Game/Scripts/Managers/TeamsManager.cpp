/*
 * Finds teams by a linear scan of TeamsList, paints starting tiles through SetFirstOwner and runs
 * the timed activation of a team. Start paints the whole level; an activation that arrives earlier
 * triggers that same painting itself, and a flag keeps it to one pass. Lookups that return a
 * reference point straight into TeamsList, so changes made through them, such as IsActive, are
 * seen by later lookups.
 */
#include "Assets/Game/Scripts/Managers/TeamsManager.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Area/MapTile.h"
#include "Assets/Game/Scripts/GameCameraController.h"
#include "Assets/Game/Scripts/Managers/TutorialManager.h"
#include "Assets/Game/Scripts/Required.h"

namespace Assets::Game::Scripts::Managers {

namespace {

constexpr const char* kSecondOpponent = "Opponent2";
constexpr const char* kThirdOpponent = "Opponent3";

engine::MissingReferenceError NoTeam(std::string_view teamName) {
    return engine::MissingReferenceError("no team \"" + std::string(teamName) +
                                         "\" in the TeamsManager's TeamsList");
}

} // namespace

Team& TeamsManager::FindTeam(TeamType teamType) {
    for (Team& team : TeamsList) {
        if (team.TeamInfo.TeamName == teamType) {
            return team;
        }
    }
    throw NoTeam(ToString(teamType));
}

TeamInfo TeamsManager::GetTeamInfoByName(TeamType teamType) {
    return FindTeam(teamType).TeamInfo;
}

TeamInfo TeamsManager::GetTeamInfoByName(const std::string& teamName) {
    return GetTeamByName(teamName).TeamInfo;
}

Team& TeamsManager::GetTeamByName(const std::string& teamName) {
    for (Team& team : TeamsList) {
        // Compares the text form exactly, so "opponent2" does not find Opponent2.
        if (ToString(team.TeamInfo.TeamName) == teamName) {
            return team;
        }
    }
    throw NoTeam(teamName);
}

std::vector<engine::Ref<Area::MapTile>>& TeamsManager::GetMapTiles(TeamType teamType) {
    return FindTeam(teamType).MapTiles;
}

Team& TeamsManager::GetPlayerTeam() {
    return GetTeamByName(std::string(ToString(TeamType::Player)));
}

TeamType TeamsManager::GetPlayerTeamType() {
    return GetPlayerTeam().TeamInfo.TeamName;
}

void TeamsManager::ActivateTeam(std::string teamName) {
    StartCoroutine(ActivateNewTeamSequence(std::move(teamName)));
}

// The name is taken by value so that it outlives the caller's string across the waits. The team
// reference is held across them too, so TeamsList must not grow or shrink while the routine runs.
engine::Coroutine TeamsManager::ActivateNewTeamSequence(std::string teamName) {
    Team& team = GetTeamByName(teamName);
    if (team.IsActive) {
        co_return;
    }
    // Must come before IsActive changes: the level is first painted with the team still inactive,
    // and its tiles are painted again after the wait.
    PaintStartingTerritory();
    // Set before the first wait, so a second request during the 1.5 seconds stops at the check
    // above.
    team.IsActive = true;
    co_await engine::WaitForSeconds{kRepaintDelay};

    // A team without tiles has nothing to look at: it is activated without a preview.
    const bool preview = IsFirstShowing(teamName) && !team.MapTiles.empty();
    if (preview) {
        GameCameraController::Instance->ChangeCameraTarget(team.MapTiles.front()->transform());
    }
    for (const engine::Ref<Area::MapTile>& tile : team.MapTiles) {
        tile->SetFirstOwner(team);
    }
    // Waited out without a preview as well, so a full run takes 1.5 + 2.5 = 4 seconds.
    co_await engine::WaitForSeconds{kPreviewHoldTime};

    if (preview) {
        GameCameraController::Instance->ChangeCameraTarget(
            Required(engine::GameObject::FindWithTag(kPlayerTag), "object tagged Player").transform());
    }
    // Stored last, so a run cut short before this point leaves the flag unset and the preview is
    // offered again.
    MarkShown(teamName);
}

void TeamsManager::SetAllTeamsSettings() {
    for (const Team& team : TeamsList) {
        for (const engine::Ref<Area::MapTile>& tile : team.MapTiles) {
            tile->SetFirstOwner(team);
        }
    }
}

engine::Material* TeamsManager::GetNeutralDottedFloorColorMaterial() {
    return FindTeam(TeamType::None).TeamInfo.DottedFloorColorMaterial.get();
}

engine::Material* TeamsManager::GetNeutralInsideFloorColorMaterial() {
    return FindTeam(TeamType::None).TeamInfo.InsideFloorColorMaterial.get();
}

void TeamsManager::HandOverStartingTilesToPlayer(TeamType startingOwner) {
    const Team& player = GetPlayerTeam();
    for (const engine::Ref<Area::MapTile>& tile : GetMapTiles(startingOwner)) {
        tile->SetFirstOwner(player, false);
    }
}

bool TeamsManager::IsFirstShowing(const std::string& teamName) {
    if (teamName == kSecondOpponent) {
        return !TutorialManager::HasSecondOpponentShowed();
    }
    if (teamName == kThirdOpponent) {
        return !TutorialManager::HasThirdOpponentShowed();
    }
    // Other teams have no stored flag and are activated without a camera move.
    return false;
}

void TeamsManager::MarkShown(const std::string& teamName) {
    if (teamName == kSecondOpponent) {
        TutorialManager::SetSecondOpponentShowed(true);
    } else if (teamName == kThirdOpponent) {
        TutorialManager::SetThirdOpponentShowed(true);
    }
}

void TeamsManager::Awake() {
    Instance = this;
}

void TeamsManager::PaintStartingTerritory() {
    if (_startingTerritoryPainted) {
        return;
    }
    _startingTerritoryPainted = true;
    SetAllTeamsSettings();
}

void TeamsManager::Start() {
    PaintStartingTerritory();
}

void TeamsManager::OnDestroy() {
    // Another instance may already have registered itself in Awake; only the current one clears
    // the pointer.
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::Managers
