#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Serializer.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/Value.h"
#include "engine/events/Action.h"
#include "engine/scene/Ref.h"

namespace engine {

// One call bound in data: an operation of a target component or asset, with an optional constant
// argument; without one, the event's own arguments are passed on.
struct PersistentCall {
    Ref<Object> target;
    const OperationInfo* operation = nullptr;
    std::optional<Value> argument;
};

// The part of an event that does not depend on its argument types.
class EventBase {
public:
    std::vector<PersistentCall> persistentCalls;

protected:
    void InvokePersistent(std::span<const Value> arguments) const;
};

// A callback list configured in data (persistent calls, called first, in order) and extended in
// code (runtime listeners, in subscription order).
template <class... Args> class Event : public EventBase {
public:
    Connection AddListener(typename Action<Args...>::Callback callback) {
        return runtime_.Subscribe(std::move(callback));
    }
    void RemoveListener(Connection& connection) { connection.Disconnect(); }
    void RemoveAllListeners() { runtime_.Clear(); }
    bool hasRuntimeListeners() const { return runtime_.hasSubscribers(); }

    void Invoke(Args... args) const {
        if (!persistentCalls.empty()) {
            const Value values[] = {Value(), ValueTraits<std::decay_t<Args>>::To(args)...};
            InvokePersistent(std::span<const Value>(values + 1, sizeof...(Args)));
        }
        runtime_.Invoke(args...);
    }

    static std::vector<ValueKind> argumentKinds() { return {ValueTraits<std::decay_t<Args>>::kind...}; }

private:
    Action<Args...> runtime_;
};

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
