#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/EventData.h"

// Connects several events to several responses from creation to destruction, enabled or not.
// The entry list must not change while its entries are registered.
class GameEventTrigger : public engine::Behaviour {
public:
    std::vector<EventData> events;

    void Awake() override;
    void OnDestroy() override;
};
