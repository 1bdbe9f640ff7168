#pragma once

#include <cstdint>

#include "engine/events/Action.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OnScreenJoystick.h"

#include "Assets/Game/Scripts/GameEvent.h"
#include "Assets/Game/Scripts/GameState.h"

class GamePlayUI;

namespace Assets::Game::Scripts::Managers {

// Owns the level's opening: enters MainMenu when created and Gameplay on tap-to-play, runs the
// passive income while in Gameplay and keeps the conquered-base count. One per level scene.
class GamePlayManager : public engine::Behaviour {
public:
    using StateChange = engine::Action<::GameState /*playerState*/>;

    static constexpr float kMaxMoneyAmount = 9999999.0f;

    static inline engine::Ref<GamePlayManager> Instance;
    // Code subscribers to state changes; outlives scenes, so subscribers leave when they go.
    static inline StateChange OnPlayerStateChange;

    engine::Ref<GameEvent> _gameStateEvent;
    engine::Ref<::GamePlayUI> GamePlayUI;
    engine::Ref<engine::OnScreenJoystick> joystick; // kept for the scene; not read
    engine::Ref<engine::CanvasGroup> joystickChild;
    ::GameState gameState = ::GameState::MainMenu;
    float moneyAmount = 0.0f;
    std::int32_t BaseCountIngame = 0;
    std::int32_t conqueredBaseCount = 0;
    std::int32_t moneyIncrementAmount = 0;
    float moneyIncrementTimer = 0.0f; // seconds, scaled
    std::int32_t MaxSquadMemberCount = 0;
    float moneyIncrementThreshold = 5.0f; // seconds between passive-income ticks
    bool IsFailed = false;
    engine::Ref<engine::Transform> playerTransform;
    engine::LayerMask EnemyLayerMask;
    engine::LayerMask PlayerLayerMask;
    engine::LayerMask BulletInteractionLayerMask;
    std::int32_t removedEnemyCount = 0;

    ::GameState GameState() const { return gameState; }
    // No check against the old value: every write notifies.
    void SetGameState(::GameState value);
    float CurrentMoneyAmount() const { return moneyAmount; }
    // Clamped to [0, kMaxMoneyAmount].
    void SetCurrentMoneyAmount(float value);
    std::int32_t ConqueredBaseCount() const { return conqueredBaseCount; }
    void SetConqueredBaseCount(std::int32_t value);

    void MainMenu();
    void Gameplay();
    void StageComplete();
    void StageFail();
    void RecruitState();

    void Awake() override;
    // Fails when no scene object carries the tag "Player".
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Enter(::GameState state);
};

} // namespace Assets::Game::Scripts::Managers
