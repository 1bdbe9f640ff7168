#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/EventCallback.h"
#include "Assets/Game/Scripts/GameEvent.h"

// Connects one event asset to one response while the component is active.
class GameEventListener : public engine::Behaviour {
public:
    engine::Ref<GameEvent> Event;
    EventCallback Response;

    void OnEnable() override;
    void OnDisable() override;
    void OnEventRaised(const std::vector<engine::Value>& obj);
};
