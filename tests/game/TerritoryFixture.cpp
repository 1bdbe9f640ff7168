/*
 * Builds tiles, zones and teams out of plain scene objects and reads back what the game code did
 * to them. Objects are put together from the inside out: a tile gets its blocker, tree and zones
 * first and its MapTile component last, and finished tiles are then handed to teams and the teams
 * to a manager. Materials come from one pool owned by the builder, so it has to outlive the
 * renderers' use of them. The static readers find parts by the child names and component places
 * chosen here, so the two sides must change together.
 */
#include "tests/game/TerritoryFixture.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"

#include "Assets/Game/Scripts/Area/MapTileDecorator.h"
#include "Assets/Game/Scripts/Area/TreeScripts.h"
#include "Assets/Game/Scripts/Humans/Enemy/EnemyColorController.h"
#include "Assets/Game/Scripts/TerritoryRegistration.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItemsController.h"
#include "Assets/Game/Scripts/Zone/ZoneLockedInBase.h"

namespace game_tests {

using namespace Assets::Game::Scripts;

namespace {

// The parent must not be null. The child is returned so that components can be added in the same
// expression.
engine::GameObject* MakeChild(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

struct Side {
    Zone::ZoneEngagementItems* items = nullptr;
    engine::GameObject* soldier = nullptr;
};

// The set sits on the owner side's own object, so showing a side switches its set on.
Side MakeSide(engine::GameObject* side) {
    // The prop's renderer is left out of both lists below, so the side holds one object that is
    // part of the engagement set and one that is not.
    MakeChild(side, "Prop")->AddComponent<engine::MeshRenderer>();
    engine::GameObject* soldier = MakeChild(side, "Soldier");
    auto* colors = soldier->AddComponent<Humans::Enemy::EnemyColorController>();
    // The colour controller is given the soldier's own renderer, the same one a test reads to see
    // the character material.
    colors->Renderers = {soldier->AddComponent<engine::MeshRenderer>()};
    auto* items = side->AddComponent<Zone::ZoneEngagementItems>();
    items->EngagementItems = {soldier};
    return {items, soldier};
}

} // namespace

TerritoryBuilder::TerritoryBuilder() {
    RegisterTerritoryTypes();
}

// Gives a new address on every call, which is what lets tests tell roles and teams apart. The pool
// holds pointers, so earlier results stay valid when the vector grows, until the builder is
// destroyed.
engine::Material* TerritoryBuilder::NewMaterial() {
    materials_.push_back(std::make_unique<engine::Material>());
    return materials_.back().get();
}

// Seven separate materials, none shared between roles: a floor painted with, say, the dotted-line
// material is noticed.
TerritoryBuilder::TeamInfo TerritoryBuilder::MakeTeamInfo(TeamType team) {
    TeamInfo info;
    info.TeamName = team;
    info.LockedMaterial = NewMaterial();
    info.FloorColorMaterial = NewMaterial();
    info.DottedFloorColorMaterial = NewMaterial();
    info.InsideFloorColorMaterial = NewMaterial();
    info.TreeBranchesColorMaterial = NewMaterial();
    info.BaseItemMaterial = NewMaterial();
    info.CharacterMaterial = NewMaterial();
    return info;
}

// Keeps the tiles in the given order, which matters to the preview: the tests expect the camera on
// the first one. An empty list is allowed and is used for the None team.
TerritoryBuilder::Team TerritoryBuilder::MakeTeam(TeamType team, bool isActive, std::vector<MapTile*> tiles) {
    Team made;
    made.IsActive = isActive;
    made.TeamInfo = MakeTeamInfo(team);
    for (MapTile* tile : tiles) {
        made.MapTiles.emplace_back(tile);
    }
    return made;
}

TerritoryBuilder::TeamsManager* TerritoryBuilder::MakeManager(std::vector<Team> teams) {
    auto* manager = engine::GameObject::Create("TeamsManager")->AddComponent<TeamsManager>();
    const bool hasNone = std::any_of(teams.begin(), teams.end(), [](const Team& team) {
        return team.TeamInfo.TeamName == TeamType::None;
    });
    if (!hasNone) {
        // Appended at the end so the caller's indexes hold: with two teams given they stay 0 and
        // 1, and None becomes 2.
        teams.push_back(MakeTeam(TeamType::None, true, {}));
    }
    // Filled after AddComponent but before a frame has run, so the list is in place when Start
    // reads it.
    manager->TeamsList = std::move(teams);
    return manager;
}

TerritoryBuilder::MapTile* TerritoryBuilder::MakeTile(const char* name, std::vector<CapturableItemType> zones,
                                                      bool withLockedUI) {
    engine::GameObject* tile = engine::GameObject::Create(name);
    tile->AddComponent<engine::MeshRenderer>();
    tile->AddComponent<Area::MapTileDecorator>();
    MakeChild(tile, "Blocker")->AddComponent<engine::BoxCollider>();
    engine::GameObject* tree = MakeChild(tile, "Tree");
    auto* treeRenderer = tree->AddComponent<engine::MeshRenderer>();
    // Two different materials, so a repaint that misses a slot leaves a visible trace.
    treeRenderer->SetSharedMaterials({NewMaterial(), NewMaterial()});
    tree->AddComponent<Area::TreeScripts>()->_renderer = treeRenderer;
    for (CapturableItemType basetype : zones) {
        MakeZone(tile, basetype);
    }
    // Added after the zones because the component gathers them from the tile. A zone made later
    // would be missing from CapturableItems.
    auto* mapTile = tile->AddComponent<MapTile>();
    // The collider sits on the Blocker child and not on the tile, so it can be switched off
    // without hiding the floor.
    mapTile->_mapTileCollider =
        tile->transform()->Find("Blocker")->gameObject()->GetComponent<engine::Collider>();
    // Otherwise LockedUI stays unset, and painting has to cope with that, as the second opponent
    // tile checks.
    if (withLockedUI) {
        mapTile->LockedUI = MakeChild(tile, "LockedUI");
    }
    return mapTile;
}

// MakeTile drops the returned parts; tests get them again through ZoneOf once the tile is
// finished.
TerritoryBuilder::ZoneParts TerritoryBuilder::MakeZone(engine::GameObject* tile,
                                                       CapturableItemType basetype) {
    engine::GameObject* root = MakeChild(tile, "Zone");
    ZoneParts made;
    made.zone = root->AddComponent<TileZone>();
    made.zone->Basetype = basetype;

    engine::GameObject* normal = MakeChild(root, "Normal");
    engine::GameObject* playerZone = MakeChild(normal, "PlayerNormalZone");
    engine::GameObject* opponentZone = MakeChild(normal, "OpponentNormalZone");
    // The opponent side is left showing and the player side hidden, so a zone starts out on the
    // opponent's side.
    playerZone->SetActive(false);
    auto* sides = root->AddComponent<Zone::ZoneEngagementItemsController>();
    sides->PlayerEngagementItems = MakeSide(playerZone).items;
    const Side opponents = MakeSide(opponentZone);
    sides->OpponentEngagementItems = opponents.items;
    made.opponentSoldier = opponents.soldier;

    engine::GameObject* locked = MakeChild(root, "Locked");
    MakeChild(locked, "Fence")->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({NewMaterial()});
    auto* controller = root->AddComponent<ZoneController>();
    controller->ZoneEngagementItemsController = sides;
    controller->DottedLine = MakeChild(root, "DottedLine")->AddComponent<engine::MeshRenderer>();
    controller->Inside = MakeChild(root, "Inside")->AddComponent<engine::MeshRenderer>();
    controller->ZoneNormalTransform = normal;
    controller->ZoneLockedTransform = locked;
    controller->ZoneDestroyedTransform = MakeChild(root, "Destroyed");
    // Its renderers are not filled in here. The Fence made above is the renderer a test expects at
    // index 0.
    controller->ZoneLockedInBase = locked->AddComponent<Zone::ZoneLockedInBase>();
    controller->PlayerNormalZone = playerZone;
    controller->OpponentNormalZone = opponentZone;
    made.controller = controller;
    return made;
}

// Works back from the tile's gathered items to the parts made by MakeZone. The index must be below
// the number of zones, and the item must be a TileZone.
TerritoryBuilder::ZoneParts TerritoryBuilder::ZoneOf(MapTile* tile, std::size_t index) const {
    ZoneParts found;
    found.zone = dynamic_cast<TileZone*>(tile->CapturableItems.at(index).get());
    found.controller = found.zone->GetComponent<ZoneController>();
    auto& opponents =
        found.controller->ZoneEngagementItemsController->OpponentEngagementItems->EngagementItems;
    // The front entry is the soldier MakeSide listed; an emptied set gives null instead.
    found.opponentSoldier = opponents.empty() ? nullptr : opponents.front().get();
    return found;
}

engine::Material* TerritoryBuilder::Floor(const MapTile* tile) {
    return tile->GetComponent<engine::MeshRenderer>()->sharedMaterial();
}

// Returns the renderer and not a material, so the caller can go through both slots.
engine::MeshRenderer* TerritoryBuilder::Tree(const MapTile* tile) {
    return tile->transform()->Find("Tree")->gameObject()->GetComponent<engine::MeshRenderer>();
}

// Reads the active flag of the collider's object, not whether the collider component is enabled.
bool TerritoryBuilder::BlockerOn(const MapTile* tile) {
    return tile->_mapTileCollider->gameObject()->activeSelf();
}

} // namespace game_tests
