#pragma once

#include <string>
#include <vector>

#include "engine/assets/Value.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/EventCallback.h"

class GameEvent;

// One event-to-response entry of a trigger component; owned by that component.
struct EventData {
    std::string name; // for the configuration view only
    engine::Ref<GameEvent> gameEvent;
    EventCallback response;

    void OnEventRaised(const std::vector<engine::Value>& obj);
};
