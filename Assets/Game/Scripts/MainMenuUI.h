#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/GameEvent.h"

// The main menu's tap-to-play; on a keyboard Space or Enter plays too.
class MainMenuUI : public engine::Behaviour {
public:
    engine::Ref<GameEvent> _gameStateEvent; // kept for the scene; not read

    void Awake() override;
    void Update() override;
    void OnTapToPlay();
};
