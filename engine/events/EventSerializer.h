/*
 * Connects the generic serializer to events by forwarding their persistent calls to three
 * functions that know nothing of the argument types. Runtime listeners are neither read, written
 * nor cloned, so a target keeps those it already has.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Serializer.h"
#include "engine/events/Event.h"

namespace engine {

namespace detail {
void ReadPersistentCalls(const Json& value, std::vector<PersistentCall>& out,
                         const std::vector<ValueKind>& eventKinds, LoadContext& context);
Json WritePersistentCalls(const std::vector<PersistentCall>& calls);
void ClonePersistentCalls(const std::vector<PersistentCall>& source, std::vector<PersistentCall>& target,
                          const CloneContext& context);
} // namespace detail

// In data an event is a list of calls:
//   [{"target": {"ref": "menu"}, "component": "MainMenu", "method": "Show", "argument": 2}]
template <class... Args> struct Serializer<Event<Args...>> {
    static std::string TypeName() { return "event"; }
    // The event's argument kinds go along as plain values, letting the reader check each
    // operation's parameters without being a template.
    static void Read(const Json& value, Event<Args...>& out, LoadContext& context) {
        detail::ReadPersistentCalls(value, out.persistentCalls, Event<Args...>::argumentKinds(), context);
    }
    static Json Write(const Event<Args...>& value) {
        return detail::WritePersistentCalls(value.persistentCalls);
    }
    static void Clone(const Event<Args...>& source, Event<Args...>& target, const CloneContext& context) {
        detail::ClonePersistentCalls(source.persistentCalls, target.persistentCalls, context);
    }
};

} // namespace engine
