#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/Coroutine.h"

#include "Assets/Game/Scripts/Humans/ICaptureTerritory.h"
#include "Assets/Game/Scripts/Managers/Team.h"
#include "Assets/Game/Scripts/TeamType.h"

namespace Assets::Game::Scripts::Managers {

// The level's teams with their colour sets and starting tiles. Paints every team's territory at
// start (active teams in colour, inactive ones locked) and activates opponents later, the first
// time with a camera preview of their land. One per level scene. Lookups take the first entry
// whose team matches and throw engine::MissingReferenceError for a team not in TeamsList.
class TeamsManager : public engine::Behaviour, public Humans::ICaptureTerritory {
public:
    static constexpr float kRepaintDelay = 1.5f;        // scaled seconds from request to repaint
    static constexpr float kPreviewHoldTime = 2.5f;     // scaled seconds the camera stays on the land
    static constexpr const char* kPlayerTag = "Player"; // where the camera returns

    static inline engine::Ref<TeamsManager> Instance;

    std::vector<Team> TeamsList;

    TeamInfo GetTeamInfoByName(TeamType teamType);
    // The name is the TeamType member's text ("Opponent2").
    TeamInfo GetTeamInfoByName(const std::string& teamName);
    Team& GetTeamByName(const std::string& teamName);
    // The tiles the team started with, also those taken since.
    std::vector<engine::Ref<Area::MapTile>>& GetMapTiles(TeamType teamType);
    Team& GetPlayerTeam();
    TeamType GetPlayerTeamType();

    // Starts the activation routine on this component and returns at once.
    void ActivateTeam(std::string teamName);
    // Does nothing for a team already active, so asking twice is harmless.
    engine::Coroutine ActivateNewTeamSequence(std::string teamName);
    void SetAllTeamsSettings();
    // The first painting of the level, once: from Start, or earlier when a team is activated
    // before it (a stored squad rebuilt in its Start), so that the activation repaints over it.
    void PaintStartingTerritory();

    engine::Material* GetNeutralDottedFloorColorMaterial() override;
    engine::Material* GetNeutralInsideFloorColorMaterial() override;
    // The main base of `startingOwner` fell: each of its starting tiles is handed to the player.
    void HandOverStartingTilesToPlayer(TeamType startingOwner) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Team& FindTeam(TeamType teamType);
    bool _startingTerritoryPainted = false;
    // The second and third opponents are previewed until their flag says they have been shown.
    static bool IsFirstShowing(const std::string& teamName);
    static void MarkShown(const std::string& teamName);
};

} // namespace Assets::Game::Scripts::Managers
