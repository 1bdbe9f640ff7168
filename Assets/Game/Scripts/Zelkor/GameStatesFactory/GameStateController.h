#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateDataScriptable.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateFactory.h"

namespace Zelkor::GameStatesFactory {

// Records framework state changes in the data asset and announces them. One per scene.
class GameStateController : public engine::Behaviour {
public:
    static inline engine::Ref<GameStateController> Instance;

    engine::Ref<GameStateDataScriptable> GameStateData;
    engine::Event<GameStateFactory::GameStates> OnGameStateChange;
    engine::Event<> OnGameStateChangeMainMenu;
    engine::Event<> OnGameStateChangePlaying;
    engine::Event<> OnGameStateChangeLevelComplete;
    engine::Event<> OnGameStateChangeLevelFail;
    engine::Event<> OnGameStateChangeFinalMomentum;

    // The general event first, then the one of that state. Fails without GameStateData.
    void InvokeOnGameStateChange(GameStateFactory::GameStates state);

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Zelkor::GameStatesFactory
