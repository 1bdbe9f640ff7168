/*
 * Keeps an event's two subscriber lists and walks them on each raise. Registering twice has no
 * further effect, and the walk copes with lists that shrink while it runs.
 */
#include "Assets/Game/Scripts/GameEvent.h"

#include <algorithm>

#include "Assets/Game/Scripts/EventData.h"
#include "Assets/Game/Scripts/GameEventListener.h"

void GameEvent::Raise(const std::vector<engine::Value>& obj) {
    // Walking backwards by index, a listener that removes itself shifts only entries already called.
    for (size_t i = eventListeners.size(); i-- > 0;) {
        // A listener may remove several entries at once: if the call at index 2 of 3 cuts the list
        // to 1, index 1 is skipped and index 0 is still called.
        if (i >= eventListeners.size()) {
            continue;
        }
        if (GameEventListener* listener = eventListeners[i].get()) {
            listener->OnEventRaised(obj);
        }
    }
    for (size_t i = eventTriggers.size(); i-- > 0;) {
        if (i < eventTriggers.size()) {
            eventTriggers[i]->OnEventRaised(obj);
        }
    }
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    if (std::find(eventListeners.begin(), eventListeners.end(), listener) == eventListeners.end()) {
        eventListeners.emplace_back(listener);
    }
}

void GameEvent::RegisterListener(EventData* listener) {
    if (std::find(eventTriggers.begin(), eventTriggers.end(), listener) == eventTriggers.end()) {
        eventTriggers.push_back(listener);
    }
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    // Also sweeps out entries whose component is gone, which Raise merely passes over.
    std::erase_if(eventListeners, [listener](const engine::Ref<GameEventListener>& entry) {
        return entry.get() == listener || entry.get() == nullptr;
    });
}

void GameEvent::UnregisterListener(EventData* listener) {
    std::erase(eventTriggers, listener);
}
