/*
 * Wires six controller events to six virtual reactions whose bodies here are empty, so a subclass
 * overrides just the ones it needs. Start subscribes and keeps the connections, and OnDestroy
 * drops them.
 */
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateDependecy.h"

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateController.h"

namespace Zelkor::GameStatesFactory {

void GameStateDependecy::OnStateChangeCallback(GameStateFactory::GameStates /*state*/) {
}
void GameStateDependecy::OnStateChangeMainMenuCallback() {
}
void GameStateDependecy::OnStateChangePlayingCallback() {
}
void GameStateDependecy::OnStateChangeLevelCompleteCallback() {
}
void GameStateDependecy::OnStateChangeLevelFailCallback() {
}
void GameStateDependecy::OnStateChangeFinalMomentumCallback() {
}

// A subclass with its own Start must call this one, or none of its reactions is subscribed.
void GameStateDependecy::Start() {
    GameStateController& controller = *GameStateController::Instance;
    const engine::Ref<GameStateDependecy> self(this);
    // Through the handle, so a reaction never reaches a dependent that is already gone.
    const auto relay = [self](void (GameStateDependecy::*reaction)()) {
        // Copies the handle and the member pointer, because the listener outlives this call.
        // Calling through the pointer is still a virtual call, so subclass overrides run.
        return [self, reaction] {
            if (GameStateDependecy* dependent = self.get()) {
                (dependent->*reaction)();
            }
        };
    };
    // The array has exactly six slots, so a further event needs a larger size in the header as
    // well.
    _subscriptions = {
        controller.OnGameStateChange.AddListener([self](GameStateFactory::GameStates state) {
            // This event carries the new state, so it cannot go through relay, which takes
            // reactions without arguments.
            if (GameStateDependecy* dependent = self.get()) {
                dependent->OnStateChangeCallback(state);
            }
        }),
        controller.OnGameStateChangeMainMenu.AddListener(
            relay(&GameStateDependecy::OnStateChangeMainMenuCallback)),
        controller.OnGameStateChangePlaying.AddListener(
            relay(&GameStateDependecy::OnStateChangePlayingCallback)),
        controller.OnGameStateChangeLevelComplete.AddListener(
            relay(&GameStateDependecy::OnStateChangeLevelCompleteCallback)),
        controller.OnGameStateChangeLevelFail.AddListener(
            relay(&GameStateDependecy::OnStateChangeLevelFailCallback)),
        controller.OnGameStateChangeFinalMomentum.AddListener(
            relay(&GameStateDependecy::OnStateChangeFinalMomentumCallback)),
    };
}

// Safe whether or not the controller is still there.
void GameStateDependecy::OnDestroy() {
    for (engine::Connection& subscription : _subscriptions) {
        subscription.Disconnect();
    }
}

} // namespace Zelkor::GameStatesFactory
