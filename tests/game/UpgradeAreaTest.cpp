/*
 * Steers the commander in and out of the upgrade area and checks how its state machine moves
 * between waiting, opening and opened, and when the panel follows. Every test starts from a fresh
 * level with the commander at z = 0 and the area centred at z = 10. Movement is timed: at 5 units
 * per second, 2 seconds of running end at the centre. Opening takes one second of standing still
 * inside, which most of the timings here are chosen around.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"

#include "Assets/Game/Scripts/Managers/LayerTagManager.h"
#include "Assets/Game/Scripts/TriggerAreas/CommanderPresence.h"

#include "tests/game/UpgradeAreaFixture.h"

namespace game_tests {
namespace {

using Assets::Game::Scripts::Managers::LayerTagManager;

class UpgradeAreaTest : public UpgradeAreaFixture {
protected:
    void SetUp() override {
        UpgradeAreaFixture::SetUp();
        MakeUpgradeLevel();
    }

    // Runs ahead (+z) at the base speed of 5 units per second.
    void RunAhead(float seconds) { Run(1.0f, seconds); }
    void RunBack(float seconds) { Run(-1.0f, seconds); }
    // Zero steering stops the commander. Adding 0.5 rounds to the nearest frame, so 0.4 s gives 24
    // frames even if the product lands just under a whole number.
    void StandStill(float seconds) {
        Steer(0.0f, 0.0f);
        Frames(static_cast<int>(seconds * 60.0f + 0.5f));
    }
    float Z() const { return commander->transform()->position().z; }

private:
    // Steering is set once and stays in force for all the frames that follow, until the next call
    // changes it.
    void Run(float direction, float seconds) {
        Steer(0.0f, direction);
        Frames(static_cast<int>(seconds * 60.0f + 0.5f));
    }
};

// The progress counts seconds of standing, so a maximum of 1 means one second fills the bar.
TEST_F(UpgradeAreaTest, StartsWaitingWithAnEmptyBar) {
    EXPECT_EQ(machine->CurrentState(), onHold);
    EXPECT_FLOAT_EQ(references->MaxValue, 1.0f);
    EXPECT_FLOAT_EQ(references->CurrentValue, 0.0f);
    EXPECT_FLOAT_EQ(references->LoadingBar->fillAmount(), 0.0f);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(UpgradeAreaTest, RunningThroughTheVolumeWithoutStoppingNeverOpensThePanel) {
    // Inside from about z = 6.5 to 13.5: 1.4 s of running through the area.
    RunAhead(1.6f);
    // After 1.6 s the commander is at about z = 8, past the volume's near edge at 7. The assert
    // stops the test if the run was too short to mean anything.
    ASSERT_GT(Z(), kAreaDistance - kAreaRadius);
    EXPECT_EQ(machine->CurrentState(), opening);
    // 3.4 s of running end at about z = 17, well beyond the far edge at 13.
    RunAhead(1.8f);
    ASSERT_GT(Z(), kAreaDistance + kAreaRadius + 1.0f);
    // Progress grows while the commander stands, so a run straight through leaves it at zero.
    EXPECT_FLOAT_EQ(references->CurrentValue, 0.0f);
    StandStill(0.1f);
    EXPECT_EQ(machine->CurrentState(), onHold);
    // Twice the opening time passes outside the volume, so a state still counting would show here.
    StandStill(2.0f);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(UpgradeAreaTest, OneSecondStandingStillInsideOpensThePanelAndTheBarFillsOnTheWay) {
    RunAhead(2.0f); // stops at z = 10, the area's centre
    StandStill(0.5f);
    EXPECT_EQ(machine->CurrentState(), opening);
    EXPECT_NEAR(references->CurrentValue, 0.5f, 0.02f);
    EXPECT_GT(references->LoadingBar->fillAmount(), 0.3f);
    EXPECT_LT(references->LoadingBar->fillAmount(), 0.5f); // eased, so behind the progress
    // This brings the total to 0.9 s, just short of the second; the next 0.15 s make it 1.05 s and
    // open the panel.
    StandStill(0.4f);
    EXPECT_FALSE(PanelOpen());
    StandStill(0.15f);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(upgradeManager->IsOpen);
    EXPECT_EQ(machine->CurrentState(), opened);
}

TEST_F(UpgradeAreaTest, SteeringInsideFreezesTheProgress) {
    RunAhead(2.0f);
    StandStill(0.5f);
    ASSERT_EQ(machine->CurrentState(), opening);
    const float progress = references->CurrentValue;
    Steer(0.3f, 0.0f); // sideways, staying inside
    // Even at full speed, half a second covers 2.5 units, less than the radius of 3, so the
    // commander cannot leave from the centre.
    Frames(30);
    EXPECT_EQ(machine->CurrentState(), opening);
    EXPECT_FLOAT_EQ(references->CurrentValue, progress);
    // 0.5 s kept plus 0.6 s more passes the full second. Had steering reset the progress, 0.6 s
    // would not be enough.
    StandStill(0.6f);
    EXPECT_TRUE(PanelOpen());
}

TEST_F(UpgradeAreaTest, LeavingBeforeTheSecondIsFullGoesBackToWaitingAndStartsAgainFromEmpty) {
    RunAhead(2.0f);
    StandStill(0.6f);
    RunAhead(1.0f); // out at z = 15
    StandStill(0.1f);
    EXPECT_EQ(machine->CurrentState(), onHold);
    EXPECT_FLOAT_EQ(references->CurrentValue, 0.0f);
    EXPECT_FLOAT_EQ(references->LoadingBar->fillAmount(), 0.0f);
    RunBack(1.0f);
    // If the first 0.6 s had been kept, the total would be 1.2 s and the panel would be open. It
    // opens after 0.5 s more, at 1.1 s of this visit.
    StandStill(0.6f);
    EXPECT_FALSE(PanelOpen());
    StandStill(0.5f);
    EXPECT_TRUE(PanelOpen());
}

TEST_F(UpgradeAreaTest, ClosingWhileInsideWaitsUntilTheCommanderHasLeftAndComeBack) {
    RunAhead(2.0f);
    StandStill(1.1f);
    ASSERT_TRUE(PanelOpen());
    panel->CloseButton();
    Frames(1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(upgradeManager->IsOpen);
    EXPECT_EQ(machine->CurrentState(), onHold);

    // Three seconds inside would open the panel three times over if closing alone made the area
    // ready again.
    StandStill(3.0f);
    EXPECT_EQ(machine->CurrentState(), onHold);
    EXPECT_FALSE(PanelOpen());

    RunAhead(1.0f); // out at z = 15
    RunBack(1.0f);  // back at the centre
    StandStill(1.1f);
    EXPECT_TRUE(PanelOpen());
}

TEST_F(UpgradeAreaTest, LeavingWhileThePanelIsOpenKeepsItOpen) {
    RunAhead(2.0f);
    StandStill(1.1f);
    ASSERT_TRUE(PanelOpen());
    // The commander ends at about z = 16, outside the volume. Leaving cancels an opening but does
    // not end the opened state.
    RunAhead(1.2f);
    StandStill(0.5f);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(machine->CurrentState(), opened);
}

// Both conditions are needed: a soldier on the player layer is refused, and so is the commander's
// own body once it is moved to the enemy layer.
TEST_F(UpgradeAreaTest, OnlyTheCommandersOwnBodyOnThePlayerLayerCounts) {
    const int playerLayer = LayerTagManager::Instance().PlayerLayerIndex();
    Soldier* soldier = MakeSoldier({0.0f, 0.0f, 30.0f});
    soldier->gameObject()->SetLayer(playerLayer);
    auto* soldierBody = soldier->gameObject()->AddComponent<engine::SphereCollider>();
    EXPECT_TRUE(Assets::Game::Scripts::TriggerAreas::IsCommander(*commanderBody));
    EXPECT_FALSE(Assets::Game::Scripts::TriggerAreas::IsCommander(*soldierBody));
    commander->gameObject()->SetLayer(LayerTagManager::Instance().EnemyLayerIndex());
    EXPECT_FALSE(Assets::Game::Scripts::TriggerAreas::IsCommander(*commanderBody));
}

TEST_F(UpgradeAreaTest, ASoldierLeavingTheVolumeDoesNotCancelTheCommandersOpening) {
    RunAhead(2.0f);
    StandStill(0.5f);
    ASSERT_EQ(machine->CurrentState(), opening);
    Soldier* soldier = MakeSoldier({0.0f, 0.0f, 30.0f});
    soldier->gameObject()->SetLayer(LayerTagManager::Instance().PlayerLayerIndex());
    // The exit handler is called directly with the soldier's collider, since the soldier stands
    // far away at z = 30 and never touches the volume.
    trigger->OnTriggerExit(*soldier->gameObject()->AddComponent<engine::SphereCollider>());
    EXPECT_FALSE(opening->GoOnHoldState);
    StandStill(0.6f);
    EXPECT_TRUE(PanelOpen());
}

TEST_F(UpgradeAreaTest, ThePanelClosedByAnyPathReturnsTheAreaToWaiting) {
    RunAhead(2.0f);
    StandStill(1.1f);
    ASSERT_EQ(machine->CurrentState(), opened);
    // Hiding the menu object bypasses both the close button and the manager, so the opened state
    // has to notice by itself that the panel is gone.
    upgradeManager->UpgradeMenu->SetActive(false);
    Frames(1);
    EXPECT_EQ(machine->CurrentState(), onHold);
}

} // namespace
} // namespace game_tests
