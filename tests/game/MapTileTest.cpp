/*
 * Checks how map tiles, their zones, trees and soldiers take on the state and colours of a team.
 * TerritoryBuilder supplies the scene: tiles are made first, given to teams, and the teams given
 * to a manager, whose colour materials serve as the expected values. In the territory tests a
 * frame runs between building the scene and acting on it. Assertions compare material pointers, so
 * they prove that the team's own material is in use and not one that merely looks alike.
 */
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"

#include "Assets/Game/Scripts/Area/TreeScripts.h"
#include "Assets/Game/Scripts/Humans/Enemy/EnemyColorController.h"

#include "tests/game/GameFixture.h"
#include "tests/game/TerritoryFixture.h"

namespace game_tests {
namespace {

using Assets::Game::Scripts::Humans::Enemy::EnemyColorController;

class MapTileTest : public GameFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before the builder is constructed; holding the builder in an
        // optional is what allows that delay.
        GameFixture::SetUp();
        territory.emplace();
    }

    // The returned pointer stays valid when the vector grows, because only the unique_ptrs move
    // and not the materials they own.
    engine::Material* Material() {
        materials.push_back(std::make_unique<engine::Material>());
        return materials.back().get();
    }

    std::optional<TerritoryBuilder> territory;
    // Owns the test materials until the fixture object is destroyed, which is after TearDown, so
    // renderers can hold raw pointers to them for the whole test.
    std::vector<std::unique_ptr<engine::Material>> materials;
};

TEST_F(MapTileTest, MainBaseCaptureHandsEveryStartingTileOfItsTeamToThePlayer) {
    // The order of the item types sets the index used with ZoneOf: on this tile 0 is the main base
    // and 1 is the small outpost.
    auto* baseTile =
        territory->MakeTile("BaseTile", {CapturableItemType::Main, CapturableItemType::Small}, true);
    auto* outpostTile = territory->MakeTile("OutpostTile", {CapturableItemType::Small});
    auto* otherTile = territory->MakeTile("OtherTile", {CapturableItemType::Small});
    // Opponent2 and its single tile are the control group: nothing that happens to Opponent1 may
    // change them.
    auto* manager =
        territory->MakeManager({territory->MakeTeam(TeamType::Player, true, {}),
                                territory->MakeTeam(TeamType::Opponent1, true, {baseTile, outpostTile}),
                                territory->MakeTeam(TeamType::Opponent2, true, {otherTile})});
    Frames(1);
    const auto mainBase = territory->ZoneOf(baseTile, 0);
    // Destroyed is set before the hand-over so that the checks below can tell a change of owner
    // from a reset of the zone type.
    mainBase.controller->ChangeZone(ZoneType::Destroyed);
    manager->HandOverStartingTilesToPlayer(TeamType::Opponent1);
    // Braces with auto give a std::initializer_list whose backing array lives as long as this
    // variable, so the loop below may read it.
    const auto outposts = {territory->ZoneOf(baseTile, 1), territory->ZoneOf(outpostTile, 0)};
    Frames(1);

    const auto& player = manager->GetPlayerTeam().TeamInfo;
    for (auto* tile : {baseTile, outpostTile}) {
        EXPECT_EQ(tile->Owner, TeamType::Player);
        EXPECT_EQ(TerritoryBuilder::Floor(tile), player.FloorColorMaterial.get());
        // Slot 1 of the tree's renderer carries the branches, hence the explicit index.
        EXPECT_EQ(TerritoryBuilder::Tree(tile)->sharedMaterial(1), player.TreeBranchesColorMaterial.get());
    }
    EXPECT_EQ(mainBase.zone->Owner, TeamType::Player);
    EXPECT_EQ(mainBase.controller->GetCurrentZoneType(), ZoneType::Destroyed);
    // The player's normal-zone object is active even though the zone type still reads Destroyed,
    // so the two must not be treated as one state.
    EXPECT_TRUE(mainBase.controller->PlayerNormalZone->activeSelf());
    for (const auto& outpost : outposts) {
        EXPECT_EQ(outpost.zone->Owner, TeamType::Player);
        EXPECT_EQ(outpost.controller->GetCurrentZoneType(), ZoneType::Normal);
        EXPECT_TRUE(outpost.controller->PlayerNormalZone->activeSelf());
        EXPECT_FALSE(outpost.controller->OpponentNormalZone->activeSelf());
        EXPECT_EQ(outpost.controller->Inside->sharedMaterial(), player.InsideFloorColorMaterial.get());
    }
    // Zones are looked up again here because the outposts list was filled before the last frame
    // ran.
    EXPECT_EQ(territory->ZoneOf(baseTile, 1).opponentSoldier, nullptr);
    EXPECT_EQ(territory->ZoneOf(outpostTile, 0).opponentSoldier, nullptr);
    // The hand-over leaves the blocker and the marker as they were.
    EXPECT_FALSE(TerritoryBuilder::BlockerOn(baseTile));
    EXPECT_FALSE(baseTile->LockedUI->activeSelf());

    EXPECT_EQ(otherTile->Owner, TeamType::Opponent2);
    EXPECT_EQ(territory->ZoneOf(otherTile, 0).zone->Owner, TeamType::Opponent2);
    EXPECT_NE(territory->ZoneOf(otherTile, 0).opponentSoldier, nullptr);
    // Handing over changes the owner of the tiles but not the team's list: both still count as
    // tiles of Opponent1.
    EXPECT_EQ(manager->GetMapTiles(TeamType::Opponent1).size(), 2u);

    // A second hand-over meets soldiers that are already gone.
    EXPECT_NO_THROW(outpostTile->SetFirstOwner(manager->GetPlayerTeam(), false));
}

TEST_F(MapTileTest, TileTakesATeamsFloorColourByType) {
    auto* tile = territory->MakeTile("Tile");
    auto* manager = territory->MakeManager({territory->MakeTeam(TeamType::Player, true, {}),
                                            territory->MakeTeam(TeamType::Opponent1, true, {tile})});
    Frames(1);
    // Only the team type is passed, so the tile has to find the material itself; it starts with
    // Opponent1, which makes the player's floor a real change.
    tile->SetColorMaterial(TeamType::Player);
    EXPECT_EQ(TerritoryBuilder::Floor(tile),
              manager->GetTeamInfoByName(TeamType::Player).FloorColorMaterial.get());
}

TEST_F(MapTileTest, SoldierDiesInTheNoneTeamsColourLookedUpByName) {
    // A None team has to be among the manager's teams, since the dying colour is looked up under
    // that name.
    auto* manager = territory->MakeManager(
        {territory->MakeTeam(TeamType::Player, true, {}), territory->MakeTeam(TeamType::None, true, {})});
    engine::GameObject* soldier = engine::GameObject::Create("Soldier");
    auto* body = soldier->AddComponent<engine::MeshRenderer>();
    engine::Material* skin = Material();
    // Two slots tell the colour changes apart: the team colour replaces slot 0 only, while dying
    // replaces both, skin included.
    body->SetSharedMaterials({Material(), skin});
    engine::GameObject* gone = engine::GameObject::Create("Helmet");
    auto* colors = soldier->AddComponent<EnemyColorController>();
    colors->Renderers = {body, gone->AddComponent<engine::MeshRenderer>()};
    Frames(1);

    engine::Material* team = Material();
    // The helmet is taken out so that the team colour is applied to the body alone.
    colors->Renderers.pop_back();
    colors->ChangeTeamColors(team);
    EXPECT_EQ(body->sharedMaterial(0), team);
    EXPECT_EQ(body->sharedMaterial(1), skin);

    // The helmet's renderer goes back into the list before its object is destroyed, so
    // ChangeDieColors meets a dead entry and must still colour the body.
    colors->Renderers.emplace_back(gone->GetComponent<engine::MeshRenderer>());
    engine::Object::Destroy(gone);
    Frames(1);
    colors->ChangeDieColors();
    engine::Material* dead = manager->GetTeamInfoByName("None").BaseItemMaterial.get();
    EXPECT_EQ(body->sharedMaterial(0), dead);
    EXPECT_EQ(body->sharedMaterial(1), dead);
}

TEST_F(MapTileTest, ZonesAndTreesSwitchedOffWhenTheTileIsMadeAreNotPartOfIt) {
    engine::GameObject* tile = engine::GameObject::Create("Tile");
    for (const char* name : {"Zone", "SleepingZone", "Tree", "SleepingTree"}) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(tile->transform(), false);
        if (std::string_view(name).ends_with("Zone")) {
            child->AddComponent<TileZone>();
        } else {
            child->AddComponent<Assets::Game::Scripts::Area::TreeScripts>();
        }
        // Children are switched off before MapTile is added, because the tile gathers its zones
        // and trees at that moment; no frame runs before the checks.
        child->SetActive(!std::string_view(name).starts_with("Sleeping"));
    }
    auto* mapTile = tile->AddComponent<TerritoryBuilder::MapTile>();
    ASSERT_EQ(mapTile->CapturableItems.size(), 1u);
    EXPECT_EQ(mapTile->CapturableItems[0]->GetSceneObject()->name(), "Zone");
    ASSERT_EQ(mapTile->TreeScripts.size(), 1u);
    EXPECT_EQ(mapTile->TreeScripts[0]->gameObject()->name(), "Tree");
}

} // namespace
} // namespace game_tests
