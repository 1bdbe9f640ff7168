/*
 * Drives the level's state and its passive income. The state methods go through Enter, which
 * stores the state, tells the code subscribers and then raises the scene's event, in that order.
 * Update adds income during Gameplay alone, while the money and base setters refresh GamePlayUI as
 * they store. Awake publishes Instance before entering MainMenu, so handlers reached from there
 * can already use it.
 */
#include "Assets/Game/Scripts/Managers/GamePlayManager.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/GamePlayUI.h"
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/TutorialProgress.h"

namespace Assets::Game::Scripts::Managers {

// ::GameState names the enum, which the member function GameState hides inside the class. The
// value is stored first, so a subscriber reading GameState() sees the new state.
void GamePlayManager::SetGameState(::GameState value) {
    gameState = value;
    if (OnPlayerStateChange.hasSubscribers()) {
        OnPlayerStateChange.Invoke(value);
    }
}

void GamePlayManager::SetCurrentMoneyAmount(float value) {
    moneyAmount = std::clamp(value, 0.0f, kMaxMoneyAmount);
    GamePlayUI->SetMoneyValue(moneyAmount);
}

void GamePlayManager::SetConqueredBaseCount(std::int32_t value) {
    conqueredBaseCount = value;
    // The test is for equality: with 3 bases, counts 0 to 2 play the change sequence and 3 plays
    // the finish sequence.
    if (conqueredBaseCount == BaseCountIngame) {
        GamePlayUI->BaseIconFinishSequence();
    } else {
        GamePlayUI->BaseIconChangeSequence();
    }
}

void GamePlayManager::MainMenu() {
    Enter(::GameState::MainMenu);
}

void GamePlayManager::Gameplay() {
    Enter(::GameState::Gameplay);
    joystickChild->SetAlpha(1.0f);
    joystickChild->blocksRaycasts = true;
    joystickChild->interactable = true;
}

void GamePlayManager::StageComplete() {
    // Marked before the state changes, so that handlers of LevelComplete run with the tutorial
    // already recorded.
    TutorialProgress::MarkTutorialLevelCompleted();
    Enter(::GameState::LevelComplete);
}

void GamePlayManager::StageFail() {
    Enter(::GameState::LevelFail);
}

void GamePlayManager::RecruitState() {
    Enter(::GameState::Recruit);
}

void GamePlayManager::Awake() {
    Instance = this;
    MainMenu();
}

void GamePlayManager::Start() {
    engine::GameObject* player = engine::GameObject::FindWithTag(LayerTagManager::Instance().PlayerTag());
    if (player == nullptr) {
        throw engine::MissingReferenceError("no scene object is tagged \"Player\"");
    }
    playerTransform = player->transform();
    SetConqueredBaseCount(0);
}

void GamePlayManager::Update() {
    // Leaving Gameplay pauses the timer without resetting it: 3 seconds gathered before a Recruit
    // visit still count afterwards.
    if (gameState != ::GameState::Gameplay) {
        return;
    }
    moneyIncrementTimer += engine::Time::deltaTime();
    if (moneyIncrementThreshold <= moneyIncrementTimer) {
        // Time beyond the threshold is dropped on purpose: one tick per threshold reached.
        moneyIncrementTimer = 0.0f;
        // Paid into the wallet, so that the money label has one writer and always shows what the
        // player can spend; this manager only keeps count of what it has paid.
        moneyAmount = std::clamp(moneyAmount + static_cast<float>(moneyIncrementAmount), 0.0f, kMaxMoneyAmount);
        // Without a wallet the tick still counts in moneyAmount, but nothing is paid.
        if (MoneyManager::Instance) {
            MoneyManager::Instance->AddMoney(moneyIncrementAmount);
        }
    }
}

void GamePlayManager::OnDestroy() {
    // Another manager may already have taken Instance over; clearing it then would lose that one.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GamePlayManager::Enter(::GameState state) {
    SetGameState(state);
    // The event carries one argument, the state as an int.
    _gameStateEvent->Raise({engine::Value(static_cast<int>(state))});
}

} // namespace Assets::Game::Scripts::Managers
