#pragma once

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/IGameStateFacade.h"

namespace Zelkor::GameStatesFactory {

// The framework's three operations over the scene's GameStateController, which must exist.
class GameStateFacade : public IGameStateFacade {
public:
    // A state without a class (FINAL_MOMENTUM) is ignored.
    void ChangeGameState(GameStateFactory::GameStates newState) override;
    bool CheckGameState(GameStateFactory::GameStates checkedState) override;
    GameStateFactory::GameStates GetCurrentGameState() override;
};

} // namespace Zelkor::GameStatesFactory
