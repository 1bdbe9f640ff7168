/*
 * Moves the level between its states and reports a win to attribution and analytics. Each
 * transition goes through Enter, which stores the state and calls the code subscribers first, then
 * raises the event asset with the state as an int in element 0. StageComplete does its immediate
 * work and leaves the transition itself to a delayed call.
 */
#include "Assets/Game/Scripts/Gameplaymanagernew.h"

#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/JoystickValues.h"
#include "Assets/Game/Scripts/TutorialProgress.h"

void Gameplaymanagernew::SetGameState(::GameState value) {
    // Stored before the subscribers run, so one that reads GameState() already gets the new value.
    gameState = value;
    if (OnPlayerStateChange.hasSubscribers()) {
        OnPlayerStateChange.Invoke(value);
    }
}

void Gameplaymanagernew::MainMenu() {
    Enter(::GameState::MainMenu);
}

void Gameplaymanagernew::Gameplay() {
    Enter(::GameState::Gameplay);
    joystickChild->SetAlpha(1.0f);
    joystickChild->blocksRaycasts = true;
    joystickChild->interactable = true;
}

void Gameplaymanagernew::StageFail() {
    Enter(::GameState::LevelFail);
}

void Gameplaymanagernew::StageComplete() {
    // The commander stops taking input at once; a level without a joystick wrapper has none to hide.
    if (JoystickValues* joystickValues = JoystickValues::Instance.get()) {
        joystickValues->ToggleJoystick(false);
    }
    // Done ahead of the delay, so it holds even if this manager is gone when the delayed call
    // runs.
    TutorialProgress::MarkTutorialLevelCompleted();
    const engine::Ref<Gameplaymanagernew> self(this);
    engine::Tweens::DelayedCall(
        engine::Time::deltaTime(),
        [self] {
            if (Gameplaymanagernew* manager = self.get()) {
                manager->AnnounceLevelComplete();
            }
        },
        true);
}

void Gameplaymanagernew::Awake() {
    Instance = this;
}

void Gameplaymanagernew::OnDestroy() {
    // A manager that has since taken over Instance is left in place.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void Gameplaymanagernew::Enter(::GameState state) {
    SetGameState(state);
    _gameStateEvent->Raise({engine::Value(static_cast<int>(state))});
}

void Gameplaymanagernew::AnnounceLevelComplete() {
    Enter(::GameState::LevelComplete);
    engine::Attribution::CustomEvent(kLevelCompleteEvent,
                                     {{kLevelCompleteParameter, kLevelCompleteParameterValue}});
    engine::Analytics::ProgressionEvent(kProgressionComplete, kLevelCompleteEvent);
}
