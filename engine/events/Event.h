#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/SerializerFwd.h"
#include "engine/assets/Value.h"
#include "engine/events/Action.h"
#include "engine/scene/Ref.h"

namespace engine {

struct OperationInfo;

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

template <class... Args> struct Serializer<Event<Args...>>;

} // namespace engine
