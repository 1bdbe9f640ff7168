/*
 * Runs a TeamsManager against small built territories and checks how land is painted, how an
 * activation repaints it and where the camera is pointed meanwhile. A test builds tiles and teams
 * through TerritoryBuilder, lets a frame pass so the manager's Start can paint, calls ActivateTeam
 * and then samples floor materials and camera target at chosen moments of the delay. Colours are
 * compared by material address, which works because the builder makes a new material for each role
 * of each team. The "already shown" flags live in PlayerPrefs, so a flag has to be set before the
 * activation that is to see it. A second fixture builds the teams first and then a stored squad,
 * to check which squad sizes bring opponents in.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/platform/PlayerPrefs.h"

#include "Assets/Game/Scripts/GameCameraController.h"
#include "Assets/Game/Scripts/Managers/TutorialManager.h"
#include "Assets/Game/Scripts/SmoothCamera.h"

#include "tests/game/GameFixture.h"
#include "tests/game/SquadFixture.h"
#include "tests/game/TerritoryFixture.h"

namespace game_tests {
namespace {

using Assets::Game::Scripts::Managers::TeamsManager;
using Assets::Game::Scripts::Managers::TutorialManager;

// Holds one level of two teams, the player at index 0 of TeamsList and the opponent at index 1,
// plus a camera rig and a commander. The pointers refer to scene objects; the fixture does not
// delete them. The materials belong to the builder, so it has to stay alive while tiles are being
// compared.
class TeamsManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The builder's constructor registers types. Held as a plain member it would run before
        // GameFixture::SetUp, so it sits in an optional and is made here.
        territory.emplace();
        engine::GameObject* cameraRig = engine::GameObject::Create("CameraRig");
        // The follow component is disabled; the tests look at the target it has been given, not at
        // where the camera ends up.
        cameraRig->AddComponent<SmoothCamera>()->SetEnabled(false);
        camera = cameraRig->AddComponent<GameCameraController>();
        player = engine::GameObject::Create("Commander");
        // The preview is expected to hand the camera back to this object, so it carries the
        // "Player" tag as well as being kept in a field.
        player->SetTag("Player");
    }

    // Player active with one tile; `opponent` inactive with two tiles, the first with a zone.
    void MakeLevel(TeamType opponent) {
        playerTile = territory->MakeTile("PlayerTile");
        opponentTile = territory->MakeTile("OpponentTile", {CapturableItemType::Small}, true);
        secondOpponentTile = territory->MakeTile("OpponentTile2");
        manager = territory->MakeManager(
            {territory->MakeTeam(TeamType::Player, true, {playerTile}),
             territory->MakeTeam(opponent, false, {opponentTile, secondOpponentTile})});
        // One frame lets the manager's Start paint the land. A test that has to act before that
        // painting cannot use MakeLevel.
        Frames(1);
    }

    // Null until something has given the camera a target, which is how a test can tell that no
    // preview took place.
    engine::Transform* CameraTarget() const { return camera->_smoothCamera->Target.get(); }
    // The index is the order in which teams were passed to MakeManager. The result refers into
    // TeamsList, so it must not be kept across a change of that list.
    const TerritoryBuilder::TeamInfo& Colors(std::size_t team) const {
        return manager->TeamsList.at(team).TeamInfo;
    }

    // Converts to frames at 60 a second, rounding to the nearest: 1.4 s gives 84 frames and 0.2 s
    // gives 12. Without the 0.5, a product slightly below a whole number would lose a frame.
    static void Advance(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::optional<TerritoryBuilder> territory;
    GameCameraController* camera = nullptr;
    engine::GameObject* player = nullptr;
    TerritoryBuilder::MapTile* playerTile = nullptr;
    TerritoryBuilder::MapTile* opponentTile = nullptr;
    TerritoryBuilder::MapTile* secondOpponentTile = nullptr;
    TeamsManager* manager = nullptr;
};

TEST_F(TeamsManagerTest, StartPaintsActiveTeamsInTheirColoursAndInactiveOnesLocked) {
    MakeLevel(TeamType::Opponent2);
    const auto& own = Colors(0);
    EXPECT_EQ(playerTile->Owner, TeamType::Player);
    EXPECT_EQ(TerritoryBuilder::Floor(playerTile), own.FloorColorMaterial.get());
    EXPECT_FALSE(TerritoryBuilder::BlockerOn(playerTile));
    // The tree has two slots that start with materials of their own, so painting just the first
    // one would fail here.
    for (const auto& slot : TerritoryBuilder::Tree(playerTile)->sharedMaterials()) {
        EXPECT_EQ(slot.get(), own.TreeBranchesColorMaterial.get());
    }

    const auto& locked = Colors(1);
    EXPECT_EQ(opponentTile->Owner, TeamType::Opponent2);
    EXPECT_EQ(TerritoryBuilder::Floor(opponentTile), locked.LockedMaterial.get());
    EXPECT_TRUE(TerritoryBuilder::BlockerOn(opponentTile));
    EXPECT_TRUE(opponentTile->LockedUI->activeSelf());
    for (const auto& slot : TerritoryBuilder::Tree(opponentTile)->sharedMaterials()) {
        EXPECT_EQ(slot.get(), locked.LockedMaterial.get());
    }
    // The zone has to follow its tile: it gets the same owner, turns to the Locked type, and its
    // line, inside and fence take the team's locked material.
    const auto zone = territory->ZoneOf(opponentTile, 0);
    EXPECT_EQ(zone.zone->Owner, TeamType::Opponent2);
    EXPECT_EQ(zone.controller->GetCurrentZoneType(), ZoneType::Locked);
    EXPECT_EQ(zone.controller->DottedLine->sharedMaterial(), locked.LockedMaterial.get());
    EXPECT_EQ(zone.controller->Inside->sharedMaterial(), locked.LockedMaterial.get());
    EXPECT_EQ(zone.controller->ZoneLockedInBase->renderers.at(0)->sharedMaterial(),
              locked.LockedMaterial.get());
}

TEST_F(TeamsManagerTest, FirstShowingPreviewsTheTerritoryAndASecondRequestChangesNothing) {
    MakeLevel(TeamType::Opponent2);
    const auto& colors = Colors(1);
    // IsActive changes within the call itself, while the land keeps its locked look until the
    // delayed repaint.
    manager->ActivateTeam("Opponent2");
    EXPECT_TRUE(manager->TeamsList[1].IsActive);

    // Brackets the start of the preview: at 1.4 s the land is still locked, at 1.6 s it is in
    // colour and the camera is on the opponent's first tile.
    Advance(1.4);
    EXPECT_EQ(TerritoryBuilder::Floor(opponentTile), colors.LockedMaterial.get());
    Advance(0.2);
    EXPECT_EQ(CameraTarget(), opponentTile->transform());
    EXPECT_EQ(TerritoryBuilder::Floor(opponentTile), colors.FloorColorMaterial.get());
    // The whole territory is repainted, including this tile, which has neither a zone nor a locked
    // UI.
    EXPECT_EQ(TerritoryBuilder::Floor(secondOpponentTile), colors.FloorColorMaterial.get());
    EXPECT_FALSE(TerritoryBuilder::BlockerOn(opponentTile));
    EXPECT_FALSE(opponentTile->LockedUI->activeSelf());
    const auto zone = territory->ZoneOf(opponentTile, 0);
    EXPECT_EQ(zone.controller->GetCurrentZoneType(), ZoneType::Normal);
    EXPECT_EQ(zone.controller->DottedLine->sharedMaterial(), colors.DottedFloorColorMaterial.get());
    EXPECT_EQ(zone.opponentSoldier->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              colors.CharacterMaterial.get());
    // The flag is still 0 in the middle of the preview and reads as shown once the camera is back,
    // so the two checks pin down when it is written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialManager::kHasSecondOpponentShowedKey), 0);

    // Brackets the way back: 1.6 + 2.3 = 3.9 s still shows the territory, 4.1 s shows the
    // commander again.
    Advance(2.3);
    EXPECT_EQ(CameraTarget(), opponentTile->transform());
    Advance(0.2);
    EXPECT_EQ(CameraTarget(), player->transform());
    EXPECT_TRUE(TutorialManager::HasSecondOpponentShowed());

    // A repaint would show up on this tile; the camera would leave the commander.
    opponentTile->SetColorMaterial(colors.LockedMaterial.get());
    manager->ActivateTeam("Opponent2");
    // Five seconds outlast the 4.1 s of a full preview, so a second one would have repainted the
    // tile by now.
    Advance(5.0);
    EXPECT_EQ(TerritoryBuilder::Floor(opponentTile), colors.LockedMaterial.get());
    EXPECT_EQ(CameraTarget(), player->transform());
}

// One case in which activating a team recolours its land without a preview.
struct QuietActivation {
    TeamType team;
    bool alreadyShown;       // "HasSecondOpponentShowed" stored as 1 beforehand
    const char* flagWritten; // null: no flag key may exist afterwards
};

class QuietActivationTest : public TeamsManagerTest, public testing::WithParamInterface<QuietActivation> {};

TEST_P(QuietActivationTest, RepaintsWithoutMovingTheCamera) {
    const QuietActivation& when = GetParam();
    // Stored before the activation, which has to find it when it decides whether to show the
    // territory.
    if (when.alreadyShown) {
        TutorialManager::SetSecondOpponentShowed(true);
    }
    MakeLevel(when.team);
    manager->ActivateTeam(std::string(ToString(when.team)));
    Advance(1.6);
    EXPECT_EQ(TerritoryBuilder::Floor(opponentTile), Colors(1).FloorColorMaterial.get());
    // 1.6 + 2.6 = 4.2 s, past the moment when a preview would have returned the camera to the
    // commander. A target that is still null therefore shows that none ran at any point.
    Advance(2.6);
    EXPECT_EQ(CameraTarget(), nullptr);
    if (when.flagWritten != nullptr) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(when.flagWritten), 1);
    } else {
        // The keys are asked for directly because HasSecondOpponentShowed and
        // HasThirdOpponentShowed store a 0 when their key is missing, which would create what this
        // checks for.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(TutorialManager::kHasSecondOpponentShowedKey));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(TutorialManager::kHasThirdOpponentShowedKey));
    }
}

// Two separate reasons for staying quiet: the second opponent has been shown before and its flag
// stays 1, while the first opponent has no preview and leaves both keys absent.
INSTANTIATE_TEST_SUITE_P(Teams, QuietActivationTest,
                         testing::Values(QuietActivation{TeamType::Opponent2, true,
                                                         TutorialManager::kHasSecondOpponentShowedKey},
                                         QuietActivation{TeamType::Opponent1, false, nullptr}));

// A stored squad of 11 rebuilt before the manager's own Start activates the second opponent:
// its land is still painted locked on the first frame and comes into colour with the preview.
TEST_F(TeamsManagerTest, AnActivationBeforeTheFirstPaintingStillStartsFromTheLockedLand) {
    // Built by hand because MakeLevel runs a frame, and the activation below has to come before
    // the first painting.
    playerTile = territory->MakeTile("PlayerTile");
    opponentTile = territory->MakeTile("OpponentTile", {CapturableItemType::Small}, true);
    manager = territory->MakeManager({territory->MakeTeam(TeamType::Player, true, {playerTile}),
                                      territory->MakeTeam(TeamType::Opponent2, false, {opponentTile})});
    manager->ActivateTeam("Opponent2");
    Frames(1);
    EXPECT_EQ(TerritoryBuilder::Floor(opponentTile), Colors(1).LockedMaterial.get());
    EXPECT_TRUE(TerritoryBuilder::BlockerOn(opponentTile));
    EXPECT_EQ(territory->ZoneOf(opponentTile, 0).controller->GetCurrentZoneType(), ZoneType::Locked);

    // The delay runs on from the early activation, so the colours and the camera move arrive
    // although Start painted the land locked in between.
    Advance(1.6);
    EXPECT_EQ(TerritoryBuilder::Floor(opponentTile), Colors(1).FloorColorMaterial.get());
    EXPECT_EQ(CameraTarget(), opponentTile->transform());
}

TEST_F(TeamsManagerTest, LooksTeamsUpByTypeOrByTheTypesNameAndRefusesUnknownOnes) {
    MakeLevel(TeamType::Opponent3);
    for (TeamType team : {TeamType::Player, TeamType::Opponent3}) {
        // ToString gives the spelling the lookup by name accepts, so both overloads have to reach
        // the same team.
        const std::string name(ToString(team));
        EXPECT_EQ(manager->GetTeamInfoByName(name).FloorColorMaterial,
                  manager->GetTeamInfoByName(team).FloorColorMaterial);
        EXPECT_EQ(manager->GetTeamByName(name).TeamInfo.TeamName, team);
    }
    EXPECT_EQ(manager->GetPlayerTeamType(), TeamType::Player);
    // Compares addresses: the lookup has to hand out the team's own tile list, and an equal copy
    // would fail.
    EXPECT_EQ(&manager->GetMapTiles(TeamType::Opponent3), &manager->TeamsList[1].MapTiles);
    EXPECT_THROW(manager->GetTeamInfoByName("Opponent1"), engine::MissingReferenceError);
    // Names are matched with case, so "opponent3" is unknown although "Opponent3" is in the list.
    EXPECT_THROW(manager->GetTeamInfoByName("opponent3"), engine::MissingReferenceError);
    EXPECT_THROW(manager->GetMapTiles(TeamType::Opponent1), engine::MissingReferenceError);
}

// Joins the squad fixture with two inactive opponents that own no tiles, since these tests look
// just at IsActive.
class SquadActivationTest : public SquadFixture {
protected:
    // Call this before MakeLevel, so the manager already exists when the squad is rebuilt.
    void MakeTeams() {
        territory.emplace();
        manager = territory->MakeManager({territory->MakeTeam(TeamType::Opponent2, false, {}),
                                          territory->MakeTeam(TeamType::Opponent3, false, {})});
    }
    std::optional<TerritoryBuilder> territory;
    TeamsManager* manager = nullptr;
};

// Rebuilding a stored squad brings the second opponent in as it passes 11 soldiers and the third
// as it passes 20.
struct RestoredSquad {
    int soldiers;
    bool secondOpponent;
    bool thirdOpponent;
};

class SquadRestoreActivationTest : public SquadActivationTest,
                                   public testing::WithParamInterface<RestoredSquad> {};

TEST_P(SquadRestoreActivationTest, RestoringTheSquadActivatesTheOpponentsItsSizePassed) {
    const RestoredSquad c = GetParam();
    MakeTeams();
    MakeLevel(0.0f, {}, c.soldiers);
    EXPECT_EQ(squad->GetGroupMemberCount(), c.soldiers);
    EXPECT_EQ(manager->GetTeamByName("Opponent2").IsActive, c.secondOpponent);
    EXPECT_EQ(manager->GetTeamByName("Opponent3").IsActive, c.thirdOpponent);
}

// The sizes sit on both sides of each limit: 10 and 11 for the second opponent, 19 and 20 for the
// third. Reaching the limit is enough, and 25 checks that a larger squad still brings in both.
INSTANTIATE_TEST_SUITE_P(Squad, SquadRestoreActivationTest,
                         testing::Values(RestoredSquad{10, false, false}, RestoredSquad{11, true, false},
                                         RestoredSquad{19, true, false}, RestoredSquad{20, true, true},
                                         RestoredSquad{25, true, true}),
                         [](const testing::TestParamInfo<RestoredSquad>& param) {
                             // Test names may hold letters, digits and underscores and must be
                             // unique, which the differing counts ensure, as in "11Soldiers".
                             return std::to_string(param.param.soldiers) + "Soldiers";
                         });

TEST_F(SquadActivationTest, SoldiersBoughtDuringPlayLeaveTheOpponentsAlone) {
    MakeTeams();
    MakeLevel(0.0f, {}, 10);
    // Brings the squad from 10 to 11, the size that activates the second opponent on a restore, so
    // the difference lies in how the soldier arrived and not in the count.
    squad->SpawnMember(squad->transform(), false);
    EXPECT_EQ(squad->GetGroupMemberCount(), 11);
    EXPECT_FALSE(manager->GetTeamByName("Opponent2").IsActive);
}

} // namespace
} // namespace game_tests
