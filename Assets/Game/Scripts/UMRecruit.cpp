/*
 * Ignores every state except Recruit, for which it first changes the recruit items in the play UI,
 * then activates the recruit camera.
 */
#include "Assets/Game/Scripts/UMRecruit.h"

#include "Assets/Game/Scripts/GamePlayUI.h"
#include "Assets/Game/Scripts/Managers/CameraManager.h"
#include "Assets/Game/Scripts/Required.h"

void UMRecruit::OnGameState(GameState state) {
    if (state != GameState::Recruit) {
        return;
    }
    Required(GamePlayUI::Instance(), "GamePlayUI").ChangeActiveRecruitAreaItems();
    Assets::Game::Scripts::Managers::CameraManager::Instance->ActiveRecruitCamera();
}
