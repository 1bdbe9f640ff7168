#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OnScreenJoystick.h"

#include "Assets/Game/Scripts/GameEvent.h"
#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/Managers/GamePlayManager.h"

// Performs the level's end (StageComplete, called when the last base falls) and holds the layer
// masks every bullet is fired with. Its game state is its own, not synchronised with
// GamePlayManager's. One per level scene.
class Gameplaymanagernew : public engine::Behaviour {
public:
    static constexpr const char* kLevelCompleteEvent = "Level Complete!";
    static constexpr const char* kLevelCompleteParameter = "Level Complete: ";
    static constexpr const char* kLevelCompleteParameterValue = "!";
    static constexpr const char* kProgressionComplete = "Complete";

    static inline engine::Ref<Gameplaymanagernew> Instance;
    static inline Assets::Game::Scripts::Managers::GamePlayManager::StateChange OnPlayerStateChange;

    engine::Ref<GameEvent> _gameStateEvent;
    ::GameState gameState = ::GameState::MainMenu;
    engine::Ref<engine::GameObject> ManPointTemplate;
    engine::Ref<engine::OnScreenJoystick> joystick; // kept for the scene; not read
    engine::Ref<engine::CanvasGroup> joystickChild;
    // Layers a bullet fired by the enemy side can hit.
    engine::LayerMask BulletInteractionToPlayerLayerMask;
    // Layers a bullet fired by the player's side can hit.
    engine::LayerMask BulletInteractionToEnemyLayerMask;

    ::GameState GameState() const { return gameState; }
    void SetGameState(::GameState value);

    void MainMenu();
    void Gameplay();
    void StageFail();
    // The win path: LevelComplete is announced one frame later in real time, so a time scale of 0
    // does not hold it back.
    void StageComplete();

    void Awake() override;
    void OnDestroy() override;

private:
    void Enter(::GameState state);
    void AnnounceLevelComplete();
};
