#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Area/MapTile.h"
#include "Assets/Game/Scripts/Capturable/ICapturableZone.h"
#include "Assets/Game/Scripts/Managers/Team.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"

namespace game_tests {

// The capturable side of a tile's zone: keeps owner and kind as a zone does.
class TileZone : public engine::Behaviour, public Assets::Game::Scripts::Capturable::ICapturableZone {
public:
    CapturableItemType Basetype = CapturableItemType::Small;
    TeamType Owner = TeamType::None;

    void Captured() override {}
    void Captured(TeamType) override {}
    void SetOwner(const Assets::Game::Scripts::Managers::TeamInfo& team) override { Owner = team.TeamName; }
    void SetOwner(TeamType team) override { Owner = team; }
    bool GetCanCapturable() override { return true; }
    TeamType GetOwner() override { return Owner; }
    engine::GameObject* GetSceneObject() override { return gameObject(); }
    void SetCanCapturable(bool) override {}
    CapturableItemType GetBasetype() override { return Basetype; }
    bool HasMapTile() override { return true; }
    void SetMapTileColorMaterial(TeamType) override {}
    void DecraseActiveSoldiersHealth() override {}
    void DrawLinesToOutposts(bool) override {}
};

// Builds teams with distinct colour sets and tiles laid out as a level has them: a floor with
// its decorator, a blocking collider, a tree with two material slots, zones with both owner
// sides (each with a prop and a soldier that has a colour controller).
class TerritoryBuilder {
public:
    using MapTile = Assets::Game::Scripts::Area::MapTile;
    using Team = Assets::Game::Scripts::Managers::Team;
    using TeamInfo = Assets::Game::Scripts::Managers::TeamInfo;
    using TeamsManager = Assets::Game::Scripts::Managers::TeamsManager;
    using ZoneController = Assets::Game::Scripts::Zone::ZoneController;

    struct ZoneParts {
        TileZone* zone = nullptr;
        ZoneController* controller = nullptr;
        engine::GameObject* opponentSoldier = nullptr;
    };

    // Registers the territory types.
    TerritoryBuilder();

    TeamInfo MakeTeamInfo(TeamType team);
    Team MakeTeam(TeamType team, bool isActive, std::vector<MapTile*> tiles);
    // Not started: the manager paints in its Start, on the next frame. A None team (the dead
    // soldiers' colours) is added at the end when the list has none.
    TeamsManager* MakeManager(std::vector<Team> teams);
    // `zones` are made inside the tile before it gathers them.
    MapTile* MakeTile(const char* name, std::vector<CapturableItemType> zones = {},
                      bool withLockedUI = false);
    ZoneParts ZoneOf(MapTile* tile, std::size_t index) const;

    static engine::Material* Floor(const MapTile* tile);
    static engine::MeshRenderer* Tree(const MapTile* tile);
    static bool BlockerOn(const MapTile* tile);

private:
    engine::Material* NewMaterial();
    ZoneParts MakeZone(engine::GameObject* tile, CapturableItemType basetype);

    std::vector<std::unique_ptr<engine::Material>> materials_;
};

} // namespace game_tests
