#pragma once

#include <vector>

#include "engine/assets/Value.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/ScriptableBase.h"

class GameEventListener;
struct EventData;

// A shared event asset: Raise calls every registered listener, components first, trigger entries
// second, each list from the last registered to the first. Lives for the whole run.
class GameEvent : public ScriptableBase {
public:
    // Each listener at most once, in registration order. Trigger entries are owned by their
    // trigger components, which unregister them before they go.
    std::vector<engine::Ref<GameEventListener>> eventListeners;
    std::vector<EventData*> eventTriggers;

    // The same array reaches every listener. A listener may unregister itself while called.
    void Raise(const std::vector<engine::Value>& obj);

    void RegisterListener(GameEventListener* listener);
    void RegisterListener(EventData* listener);
    void UnregisterListener(GameEventListener* listener);
    void UnregisterListener(EventData* listener);
};
