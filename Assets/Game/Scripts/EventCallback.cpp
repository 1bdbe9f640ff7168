/*
 * Copies and raises the callback list. Invoke runs the data-bound calls first, each guarded by its
 * own try block, and then hands the whole array to the code listeners.
 */
#include "Assets/Game/Scripts/EventCallback.h"

#include <exception>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"

// The new object gets its own empty runtime_ from the member initializer.
EventCallback::EventCallback(const EventCallback& other) : persistentCalls(other.persistentCalls) {
}

// Replaces the bound calls only; listeners already added to this object stay.
EventCallback& EventCallback::operator=(const EventCallback& other) {
    persistentCalls = other.persistentCalls;
    return *this;
}

engine::Connection EventCallback::AddListener(Callback callback) {
    return runtime_->Subscribe(std::move(callback));
}

void EventCallback::Invoke(const std::vector<engine::Value>& arguments) const {
    // A copy: a call may rebind the list.
    const std::vector<engine::PersistentCall> calls = persistentCalls;
    for (const engine::PersistentCall& call : calls) {
        engine::Object* target = call.target.get();
        // An entry whose target is gone or whose operation is unset is skipped silently.
        if (target == nullptr || call.operation == nullptr) {
            continue;
        }
        const size_t needed = call.operation->parameters.size();
        try {
            // A constant replaces the array, so the array's length does not matter here.
            if (call.argument) {
                call.operation->invoke(target, std::span<const engine::Value>(&*call.argument, 1));
            } else if (arguments.size() < needed) {
                engine::Log::Error("Event call " + call.operation->name + " needs " + std::to_string(needed) +
                                   " argument(s) but the event passed " + std::to_string(arguments.size()));
            } else {
                // With three arguments raised, a one-parameter operation gets the first and a
                // parameterless one gets none.
                call.operation->invoke(target, std::span<const engine::Value>(arguments.data(), needed));
            }
        } catch (const std::exception& error) {
            engine::Log::Error("Event call " + call.operation->name + " failed: " + error.what());
        }
    }
    runtime_->Invoke(arguments);
}
