#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SerializerFwd.h"
#include "engine/assets/Value.h"
#include "engine/events/Action.h"
#include "engine/events/Event.h"

// A callback list whose callbacks take the raised argument array. Calls bound in data come first,
// in order; each receives the array's leading elements as its arguments (or its own constant).
// Listeners added in code follow and receive the whole array.
class EventCallback {
public:
    using Callback = std::function<void(const std::vector<engine::Value>&)>;

    EventCallback() = default;
    // Code listeners belong to the original, so a copy starts without them.
    EventCallback(const EventCallback& other);
    EventCallback& operator=(const EventCallback& other);

    std::vector<engine::PersistentCall> persistentCalls;

    engine::Connection AddListener(Callback callback);
    // A bound call that needs more arguments than the array holds fails alone, with a logged error.
    void Invoke(const std::vector<engine::Value>& arguments) const;

private:
    std::shared_ptr<engine::Action<const std::vector<engine::Value>&>> runtime_ =
        std::make_shared<engine::Action<const std::vector<engine::Value>&>>();
};

template <> struct engine::Serializer<EventCallback>;
