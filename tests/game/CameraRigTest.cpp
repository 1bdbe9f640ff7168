/*
 * Moves a bare camera rig through its follow and rotate states, then through the components that
 * pick between states and cameras. The first three tests call UpdateCamera on a state with a
 * chosen step and compare the resulting position, rotation or field of view with hand-worked
 * numbers. The last two use components: one switches SmoothCamera by game state events, the other
 * follows CameraManager through a fade.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include "Assets/Game/Scripts/CameraRegistration.h"
#include "Assets/Game/Scripts/CameraStates.h"
#include "Assets/Game/Scripts/Managers/CameraManager.h"
#include "Assets/Game/Scripts/Managers/GamePlayManager.h"
#include "Assets/Game/Scripts/SmoothCamera.h"

#include "tests/game/GameFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The root is what follows the target, while the pivot below it carries the camera and the offset.
// The Player tag on the target matches the tag that SmoothCamera is told to look for.
class CameraRig : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RegisterCameraTypes();
        root = GameObject::Create("Rig");
        GameObject* pivotObject = GameObject::Create("Pivot");
        pivotObject->transform()->SetParent(root->transform(), false);
        camera = pivotObject->AddComponent<engine::Camera>();
        pivot = pivotObject->transform();
        target = GameObject::Create("Commander");
        target->SetTag("Player");
    }

    GameObject* root = nullptr;
    engine::Transform* pivot = nullptr;
    engine::Camera* camera = nullptr;
    GameObject* target = nullptr;
};

TEST_F(CameraRig, FollowCameraClosesItsGapsByFollowSpeedTimesTheStep) {
    FollowCamera state;
    state.posOffset = Vector3(0, 10, -8);
    target->transform()->SetPosition(Vector3(10, 0, 0));
    // The speed of 4 is the state's default, not set here. Root and pivot close separate gaps: 10
    // x 0.2 = 2 for the root, and (0, 10, -8) x 0.2 for the pivot.
    state.UpdateCamera(target->transform(), *root->transform(), *pivot, 0.05f);
    // clamp(4 × 0.05) = 0.2 of each remaining gap.
    EXPECT_EQ(pivot->localPosition(), Vector3(0, 2, -1.6f));
    EXPECT_EQ(root->transform()->position(), Vector3(2, 0, 0));
}

TEST_F(CameraRig, FollowCameraDoesNotTurnWithTheTargetStraightAboveAndStillEasesTheFieldOfView) {
    FollowCamera state;
    state.changeFOV = true;
    state.targetFOV = 90.0f;
    state.fOVChangeSpeed = 1.0f;
    const engine::Quaternion before = engine::Quaternion::Euler(0, 30, 0);
    root->transform()->SetRotation(before);
    // Straight above the rig there is no horizontal direction to face, so the 30 degree yaw must
    // survive. The field of view goes on easing: a tenth of the way from 60 to 90 is 63.
    target->transform()->SetPosition(Vector3(0, 5, 0));
    engine::PlayerLoop::AdvanceAndRunFrame(0.1);
    state.UpdateCamera(target->transform(), *root->transform(), *pivot, 0.1f);
    EXPECT_EQ(root->transform()->rotation(), before);
    EXPECT_NEAR(camera->fieldOfView(), 60.0f + 30.0f * 0.1f, 1e-3f);
}

TEST_F(CameraRig, SmoothCameraRotateTakesTheShortWayRound) {
    SmoothCameraRotate state;
    state.rotationDamping = 1.0f;
    target->transform()->SetRotation(engine::Quaternion::Euler(0, 10, 0));
    root->transform()->SetRotation(engine::Quaternion::Euler(0, 350, 0));
    state.UpdateCamera(target->transform(), *root->transform(), *pivot, 0.5f);
    // Half of the +20 degree turn; the rig then looks at the target from behind at that yaw.
    const Vector3 offset = target->transform()->position() - root->transform()->position();
    const float yaw = engine::Mathf::Atan2(offset.x, offset.z) * engine::Mathf::Rad2Deg;
    // 350 + 10 = 360, which is yaw 0; going the long way, half of -340 degrees would end at 180.
    EXPECT_NEAR(yaw, 0.0f, 1e-3f);
}

TEST_F(CameraRig, SmoothCameraSwitchesAssetsOnStateChangesAndWaitsForATarget) {
    engine::Ref<FollowCamera> menu =
        static_cast<FollowCamera*>(engine::AssetDatabase::Add("menu", std::make_unique<FollowCamera>()));
    engine::Ref<SimpleFollow> play =
        static_cast<SimpleFollow*>(engine::AssetDatabase::Add("play", std::make_unique<SimpleFollow>()));
    engine::Ref<SimpleFollow> playLater =
        static_cast<SimpleFollow*>(engine::AssetDatabase::Add("playLater", std::make_unique<SimpleFollow>()));
    // Without the tag the rig finds no target, yet the menu state must still be chosen.
    target->SetTag("Untagged");
    auto* rig = root->AddComponent<SmoothCamera>();
    rig->pivot = pivot;
    rig->targetTag = "Player";
    // Gameplay is listed twice and the later entry wins. Recruit has no entry, so that change
    // keeps the state in use.
    rig->cameraStates = {
        {menu, GameState::MainMenu}, {play, GameState::Gameplay}, {playLater, GameState::Gameplay}};
    Frames(3);
    EXPECT_EQ(rig->cameraState.get(), menu.get());
    EXPECT_EQ(root->transform()->position(), Vector3::zero()) << "no target: the rig stays";
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);

    Assets::Game::Scripts::Managers::GamePlayManager::OnPlayerStateChange.Invoke(GameState::Gameplay);
    EXPECT_EQ(rig->cameraState.get(), playLater.get());
    Assets::Game::Scripts::Managers::GamePlayManager::OnPlayerStateChange.Invoke(GameState::Recruit);
    EXPECT_EQ(rig->cameraState.get(), playLater.get());
}

TEST_F(CameraRig, CameraSwitchFadesOutSwapsAndTurnsTheNewCameraOnAfterTheFadeIn) {
    GameObject* gameCamera = GameObject::Create("GameCamera");
    GameObject* recruitCamera = GameObject::Create("RecruitCamera");
    recruitCamera->SetActive(false);
    auto* screen = GameObject::Create("Black")->AddComponent<engine::CanvasGroup>();
    screen->SetAlpha(0.0f);
    screen->blocksRaycasts = false;
    auto* manager =
        GameObject::Create("Cameras")->AddComponent<Assets::Game::Scripts::Managers::CameraManager>();
    manager->activeCamera = gameCamera->transform();
    manager->gameCamera = gameCamera->transform();
    manager->recruitCamera = recruitCamera->transform();
    manager->blackScreen = screen;

    // After 14 frames both cameras are off behind a nearly black screen; the new one is on by
    // frame 32, when the fade is over and the screen has stopped blocking raycasts.
    manager->ActiveRecruitCamera();
    Frames(1);
    EXPECT_FALSE(gameCamera->activeSelf());
    EXPECT_TRUE(screen->blocksRaycasts);
    Frames(13); // 0.23 s: nearly black
    EXPECT_GT(screen->alpha(), 0.9f);
    EXPECT_FALSE(recruitCamera->activeSelf());
    Frames(18); // 0.53 s: faded back in
    EXPECT_TRUE(recruitCamera->activeSelf());
    EXPECT_FALSE(screen->blocksRaycasts);
    EXPECT_EQ(manager->activeCamera.get(), recruitCamera->transform());
}

} // namespace
