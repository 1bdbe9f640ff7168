/*
 * Keeps subscribers in a heap-allocated State that Connection objects address by id. Removal has
 * two stages: a slot is marked first, and Compact erases marked slots only while no Invoke is
 * running, so the indexes used by a running loop stay valid.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/Connection.h"

namespace engine {

// A code-only notification: subscribers are called in subscription order. Subscribing or
// unsubscribing from inside a call is safe; a subscriber added during a call is first called by
// the next one.
template <class... Args> class Action {
public:
    using Callback = std::function<void(Args...)>;

    Action() : state_(std::make_shared<State>()) {}
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    Connection Subscribe(Callback callback) {
        // Ids start at 1 and are not reused, even after Clear.
        const uint64_t id = ++state_->nextId;
        state_->slots.push_back(Slot{id, std::move(callback), false});
        return Connection(state_, id);
    }
    void Unsubscribe(Connection& connection) { connection.Disconnect(); }
    void Clear() {
        for (Slot& slot : state_->slots) {
            slot.removed = true;
        }
        state_->Compact();
    }

    bool hasSubscribers() const {
        for (const Slot& slot : state_->slots) {
            // Marked slots can linger while a call is running, so the list's size alone would
            // mislead.
            if (!slot.removed) {
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) const {
        // A callback may destroy this Action; the extra reference keeps the slots alive until the
        // loop ends.
        std::shared_ptr<State> keepAlive = state_;
        ++keepAlive->depth;
        const size_t count = keepAlive->slots.size();
        for (size_t i = 0; i < count; ++i) {
            if (!keepAlive->slots[i].removed) {
                // Copied because a callback that subscribes can reallocate the vector and destroy
                // the function while it runs.
                Callback callback = keepAlive->slots[i].callback;
                callback(args...);
            }
        }
        --keepAlive->depth;
        keepAlive->Compact();
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Slot {
        uint64_t id;
        Callback callback;
        bool removed;
    };
    struct State final : detail::ConnectionSource {
        std::vector<Slot> slots;
        uint64_t nextId = 0;
        // Counts nested Invoke calls; only the outermost one, back at 0, lets Compact erase.
        int depth = 0;
        void Disconnect(uint64_t id) override {
            for (Slot& slot : slots) {
                if (slot.id == id) {
                    slot.removed = true;
                }
            }
            Compact();
        }
        void Compact() {
            if (depth == 0) {
                std::erase_if(slots, [](const Slot& slot) { return slot.removed; });
            }
        }
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
