/*
 * Unpacks the raised array into a GameState, then hands it to the typed overload, which runs
 * OnGameState.
 */
#include "Assets/Game/Scripts/GameStateHandler.h"

#include "Assets/Game/Scripts/GameStateArgument.h"

void GameStateHandler::OnEventRaisedCallback(const std::vector<engine::Value>& param) {
    OnEventRaisedCallback(GameStateArgument(param));
}
