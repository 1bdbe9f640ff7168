#pragma once

#include <string>

#include "engine/assets/Serializer.h"
#include "engine/events/EventSerializer.h"

#include "Assets/Game/Scripts/EventCallback.h"

// In data: a list of calls, as for any event. The game raises one event, the game-state event,
// whose array holds one GameState, so bound operations take one GameState (or nothing).
template <> struct engine::Serializer<EventCallback> {
    static std::string TypeName() { return "event"; }
    static void Read(const Json& value, EventCallback& out, LoadContext& context) {
        detail::ReadPersistentCalls(value, out.persistentCalls, {ValueKind::Int}, context);
    }
    static Json Write(const EventCallback& value) {
        return detail::WritePersistentCalls(value.persistentCalls);
    }
    static void Clone(const EventCallback& source, EventCallback& target, const CloneContext& context) {
        detail::ClonePersistentCalls(source.persistentCalls, target.persistentCalls, context);
    }
};
