#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

class btCollisionDispatcher;

namespace engine {

class Behaviour;
class Collider;
class CollisionRules;

// Remembers which collider pairs touch and turns changes into OnTrigger*/OnCollision* calls on
// every Behaviour of both sides (and of their rigid bodies' objects). Pairs and calls come in
// collider creation order. Internal to the physics module.
class ContactTracker {
public:
    struct PairKey {
        uint64_t low = 0;  // serial of the older collider
        uint64_t high = 0; // serial of the newer one
        bool trigger = false;
        auto operator<=>(const PairKey&) const = default;
    };
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        Kind kind;
        PairKey key;
        Ref<Collider> a; // the older collider
        Ref<Collider> b;
        std::vector<ContactPoint> contacts; // normals point from b towards a
        // For exits: which sides heard the enter (an exit never comes without one).
        bool toA = true;
        bool toB = true;
    };

    // Reads the pairs Bullet found touching in the last step and delivers the changes.
    void Update(btCollisionDispatcher& dispatcher, const CollisionRules& rules);
    // Forgets every pair of `collider` and returns their exit events, for Deliver once the
    // collider has left the world.
    std::vector<Event> TakePairsOf(const Collider& collider);
    void Deliver(std::vector<Event>& events);
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        PairKey key;
        Collider* a;
        Collider* b;
        bool enteredA = false; // side a has been told of the enter
        bool enteredB = false;
    };
    struct Touch {
        PairKey key;
        Collider* a;
        Collider* b;
        ContactPoint point;
    };

    void Gather(btCollisionDispatcher& dispatcher, const CollisionRules& rules);
    Pair* Find(const PairKey& key);
    static Event ExitOf(const Pair& pair);
    void DeliverSide(Collider& self, Collider& other, const Event& event, float normalSign);

    struct Order {
        PairKey key;
        uint32_t index; // into touches_
    };

    std::vector<Pair> pairs_; // sorted by key
    std::vector<Touch> touches_;
    std::vector<Order> order_; // the touches by key
    // Scratch of Update, kept between steps so that a step allocates nothing.
    std::vector<Pair> current_;
    std::vector<Event> events_;
    // Receiver lists of DeliverSide, one per nesting level (a callback may end pairs, whose exits
    // are delivered inside it); a deque keeps outer levels in place while inner ones are added.
    std::deque<std::vector<Ref<Behaviour>>> receivers_;
    size_t depth_ = 0;
};

} // namespace engine
