/*
 * Describes the territory classes to the engine by pairing text names with member pointers. The
 * single entry point runs the engine's types first, then teams, map tiles and enemy colours. The
 * compiler checks the pointers but not the strings, so renaming a member leaves its text name
 * unchanged until it is edited here too.
 */
#include "Assets/Game/Scripts/TerritoryRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/render/MeshRenderer.h"

#include "Assets/Game/Scripts/Area/CountryState.h"
#include "Assets/Game/Scripts/Area/MapTile.h"
#include "Assets/Game/Scripts/Area/MapTileDecorator.h"
#include "Assets/Game/Scripts/Area/TreeScripts.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/Humans/Enemy/EnemyColorController.h"
#include "Assets/Game/Scripts/Managers/Team.h"
#include "Assets/Game/Scripts/Managers/TeamInfo.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"

namespace {

using namespace Assets::Game::Scripts;

// Goes from the inner record to the outer one: TeamInfo, then Team with its TeamInfo field, then
// the manager with its TeamsList.
void RegisterTeams() {
    using Managers::TeamInfo;
    // TeamInfo and Team name no base, unlike the other types here, which are registered as
    // engine::Behaviour.
    engine::Register<TeamInfo>("TeamInfo")
        .Field("TeamName", &TeamInfo::TeamName)
        .Field("LockedMaterial", &TeamInfo::LockedMaterial)
        .Field("FloorColorMaterial", &TeamInfo::FloorColorMaterial)
        .Field("DottedFloorColorMaterial", &TeamInfo::DottedFloorColorMaterial)
        .Field("InsideFloorColorMaterial", &TeamInfo::InsideFloorColorMaterial)
        .Field("TreeBranchesColorMaterial", &TeamInfo::TreeBranchesColorMaterial)
        .Field("BaseItemMaterial", &TeamInfo::BaseItemMaterial)
        .Field("CharacterMaterial", &TeamInfo::CharacterMaterial);
    using Managers::Team;
    engine::Register<Team>("Team")
        .Field("IsActive", &Team::IsActive)
        .Field("TeamInfo", &Team::TeamInfo)
        .Field("MapTiles", &Team::MapTiles);
    using Managers::TeamsManager;
    // Operations are exposed by name as well as fields. TimedActivator looks operations up by such
    // a string, so a changed name has to be changed in its entries too.
    engine::Register<TeamsManager>("TeamsManager")
        .Base<engine::Behaviour>()
        .Field("TeamsList", &TeamsManager::TeamsList)
        .Operation("ActivateTeam", &TeamsManager::ActivateTeam)
        .Operation("SetAllTeamsSettings", &TeamsManager::SetAllTeamsSettings);
}

// Registers the decorator and tree types ahead of MapTile, which has fields named after both, and
// ends with the country that keeps a tile list.
void RegisterMapTiles() {
    using Area::MapTileDecorator;
    engine::Register<MapTileDecorator>("MapTileDecorator")
        .Base<engine::Behaviour>()
        .Field("_renderer", &MapTileDecorator::_renderer)
        .Operation("SetColorMaterial", &MapTileDecorator::SetColorMaterial);
    using Area::TreeScripts;
    // The "_renderer" name is also used by MapTileDecorator; each chain binds it to its own
    // class's member, so a copied block needs both the string and the pointer checked.
    engine::Register<TreeScripts>("TreeScripts")
        .Base<engine::Behaviour>()
        .Field("_renderer", &TreeScripts::_renderer)
        .Operation("ChangeMaterial", &TreeScripts::ChangeMaterial);
    using Area::MapTile;
    // The cast spells out the signature that takes an engine::Material*, so exactly that
    // SetColorMaterial is registered even if the name is overloaded. A plain member pointer would
    // be ambiguous then.
    engine::Register<MapTile>("MapTile")
        .Base<engine::Behaviour>()
        .Field("Owner", &MapTile::Owner)
        .Field("Decorator", &MapTile::Decorator)
        .Field("_mapTileCollider", &MapTile::_mapTileCollider)
        .Field("CapturableItems", &MapTile::CapturableItems)
        .Field("m_Renderer", &MapTile::m_Renderer)
        .Field("TreeScripts", &MapTile::TreeScripts)
        .Field("LockedUI", &MapTile::LockedUI)
        .Operation("SetColorMaterial",
                   static_cast<void (MapTile::*)(engine::Material*)>(&MapTile::SetColorMaterial))
        .Operation("SetOwner", &MapTile::SetOwner);
    using Area::CountryState;
    engine::Register<CountryState>("CountryState")
        .Base<engine::Behaviour>()
        .Field("_tileList", &CountryState::_tileList)
        .Operation("AddTileList", &CountryState::AddTileList);
}

// Exposes the colour controller's renderers and die material along with the two operations that
// change its colours.
void RegisterEnemyColors() {
    using Humans::Enemy::EnemyColorController;
    engine::Register<EnemyColorController>("EnemyColorController")
        .Base<engine::Behaviour>()
        .Field("Renderers", &EnemyColorController::Renderers)
        .Field("_dieMaterial", &EnemyColorController::_dieMaterial)
        .Operation("ChangeTeamColors", &EnemyColorController::ChangeTeamColors)
        .Operation("ChangeDieColors", &EnemyColorController::ChangeDieColors);
}

} // namespace

void RegisterTerritoryTypes() {
    // Shared by all calls to this function, so a second call returns before it can register the
    // same names again.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // Runs before the game's own types because their registrations build on engine ones such as
    // engine::Behaviour. RegisterTutorialTypes makes the same call, so this function has to
    // tolerate being reached twice.
    RegisterEngineTypesForGame();
    RegisterTeams();
    RegisterMapTiles();
    RegisterEnemyColors();
}
