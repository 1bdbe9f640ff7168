/*
 * Subscribes on enable, unsubscribes on disable if the event still exists, and forwards raised
 * values to the response.
 */
#include "Assets/Game/Scripts/GameEventListener.h"

void GameEventListener::OnEnable() {
    Event->RegisterListener(this);
}

void GameEventListener::OnDisable() {
    if (GameEvent* gameEvent = Event.get()) {
        gameEvent->UnregisterListener(this);
    }
}

void GameEventListener::OnEventRaised(const std::vector<engine::Value>& obj) {
    Response.Invoke(obj);
}
