/*
 * Registers the address of each entry in Awake and withdraws the same address in OnDestroy,
 * skipping events already gone.
 */
#include "Assets/Game/Scripts/GameEventTrigger.h"

#include "Assets/Game/Scripts/GameEvent.h"

void GameEventTrigger::Awake() {
    for (EventData& entry : events) {
        entry.gameEvent->RegisterListener(&entry);
    }
}

void GameEventTrigger::OnDestroy() {
    for (EventData& entry : events) {
        if (GameEvent* gameEvent = entry.gameEvent.get()) {
            gameEvent->UnregisterListener(&entry);
        }
    }
}
