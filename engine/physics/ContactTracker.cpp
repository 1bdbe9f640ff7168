/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks. Update has Gather collect
 * the touching points sorted by pair key, then walks them alongside pairs_, the equally sorted
 * pairs of the previous update, to find what began, went on or ended. The new pairs replace the
 * old before Deliver runs, because Deliver looks each enter and stay up in pairs_. Handlers can
 * change the scene during delivery, so events carry Refs that are resolved again before use.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBinding.h"
#include "engine/physics/CollisionRules.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Manifold points closer than this count as touching (Bullet keeps points a little beyond contact).
constexpr float kTouchDistance = 0.01f;
// Contact points handed to OnCollisionEnter per pair.
constexpr size_t kMaxContacts = 8;

// A collider without a rigid body counts as standing still.
Vector3 VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body != nullptr ? body->velocity() : Vector3::zero();
}

bool IsExit(ContactTracker::Kind kind) {
    return kind == ContactTracker::Kind::TriggerExit || kind == ContactTracker::Kind::CollisionExit;
}

} // namespace

void ContactTracker::Gather(btCollisionDispatcher& dispatcher, const CollisionRules& rules) {
    touches_.clear();
    order_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        // The points of one manifold almost always share their child indices: look the colliders
        // and the rules up once per pair of indices.
        int index0 = -1;
        int index1 = -1;
        Collider* a0 = nullptr;
        Collider* b0 = nullptr;
        bool allowed = false;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Overlapping points have negative distances and pass; a gap of 0.005 still counts as
            // touching, one of 0.02 does not.
            if (point.getDistance() > kTouchDistance) {
                continue;
            }
            // The null test matters when point 0 was skipped as too far away: a later point whose
            // indices are -1 would match the initial values and never be looked up.
            if (j == 0 || point.m_index0 != index0 || point.m_index1 != index1 || a0 == nullptr) {
                index0 = point.m_index0;
                index1 = point.m_index1;
                a0 = PhysicsWorld::ColliderOf(*manifold->getBody0(), index0);
                b0 = PhysicsWorld::ColliderOf(*manifold->getBody1(), index1);
                allowed = a0 != nullptr && b0 != nullptr && a0 != b0 && rules.Allows(*a0, *b0);
            }
            if (!allowed) {
                continue;
            }
            Collider* a = a0;
            Collider* b = b0;
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = FromBullet(point.m_normalWorldOnB);
            // Ordering the sides by serial gives a pair the same key whichever way round Bullet
            // reports it: serials 9 and 4 become a = 4, b = 9. The normal is flipped along with
            // the swap, so it points from b towards a in every touch.
            if (b->serial() < a->serial()) {
                std::swap(a, b);
                normal = -normal;
            }
            Touch touch;
            touch.key = {a->serial(), b->serial(), a->binding()->trigger || b->binding()->trigger};
            touch.a = a;
            touch.b = b;
            touch.point.point =
                FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            touch.point.normal = normal;
            touch.point.separation = point.getDistance();
            order_.push_back({touch.key, static_cast<uint32_t>(touches_.size())});
            touches_.push_back(touch);
        }
    }
    // By key, and in manifold order within a key (what a stable sort of the touches gives), moving
    // small records instead of whole touches.
    std::sort(order_.begin(), order_.end(), [](const Order& x, const Order& y) {
        return x.key < y.key || (x.key == y.key && x.index < y.index);
    });
}

// Merges two lists sorted by key. If pairs 1 and 2 touched before and 2 and 3 touch now, 1 exits,
// 3 enters, and 2 gets a stay if it is a trigger pair and no event otherwise.
void ContactTracker::Update(btCollisionDispatcher& dispatcher, const CollisionRules& rules) {
    Gather(dispatcher, rules);
    std::vector<Pair>& current = current_;
    std::vector<Event>& events = events_;
    current.clear();
    events.clear();
    size_t previous = 0;
    for (size_t i = 0; i < order_.size();) {
        const Touch& first = touches_[order_[i].index];
        // All points of one pair lie next to each other after the sort; [i, end) is that run.
        size_t end = i;
        while (end < order_.size() && order_[end].key == first.key) {
            ++end;
        }
        // Both lists ascend, so an old key below the current one cannot turn up later: that pair
        // has ended.
        while (previous < pairs_.size() && pairs_[previous].key < first.key) {
            events.push_back(ExitOf(pairs_[previous++]));
        }
        Pair pair{first.key, first.a, first.b};
        const bool ongoing = previous < pairs_.size() && pairs_[previous].key == first.key;
        if (ongoing) {
            // Carried over from update to update, so that the eventual exit goes only to sides
            // that were sent an enter or stay.
            pair.enteredA = pairs_[previous].enteredA;
            pair.enteredB = pairs_[previous].enteredB;
            ++previous;
        }
        if (first.key.trigger) {
            events.push_back({ongoing ? Kind::TriggerStay : Kind::TriggerEnter,
                              first.key,
                              Ref<Collider>(first.a),
                              Ref<Collider>(first.b),
                              {}});
        } else if (!ongoing) {
            Event event{Kind::CollisionEnter, first.key, Ref<Collider>(first.a), Ref<Collider>(first.b), {}};
            for (size_t k = i; k < end && event.contacts.size() < kMaxContacts; ++k) {
                event.contacts.push_back(touches_[order_[k].index].point);
            }
            events.push_back(std::move(event));
        }
        current.push_back(pair);
        i = end;
    }
    // Old pairs beyond the last current key have ended too.
    while (previous < pairs_.size()) {
        events.push_back(ExitOf(pairs_[previous++]));
    }
    // Must precede Deliver: a pair that has just begun is otherwise not found there and its enter
    // is dropped. The swap also leaves the old list's storage in current_ for reuse.
    pairs_.swap(current);
    Deliver(events);
}

// The kind comes from the trigger flag stored in the key when the pair touched, not from the
// colliders' present settings.
ContactTracker::Event ContactTracker::ExitOf(const Pair& pair) {
    Event exit{
        pair.key.trigger ? Kind::TriggerExit : Kind::CollisionExit, pair.key, Ref<Collider>(pair.a),
        Ref<Collider>(pair.b), {}};
    exit.toA = pair.enteredA;
    exit.toB = pair.enteredB;
    return exit;
}

// Ends the collider's pairs outside Update and returns their exits without delivering them; that
// is left to the caller. As the pairs are gone from pairs_, the next Update raises no second exit
// for them.
std::vector<ContactTracker::Event> ContactTracker::TakePairsOf(const Collider& collider) {
    std::vector<Event> exits;
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.a != &collider && pair.b != &collider) {
            return false;
        }
        exits.push_back(ExitOf(pair));
        return true;
    });
    return exits;
}

// Binary search, so pairs_ must stay sorted by key: Update fills it in key order and TakePairsOf
// erases without reordering. The pointer holds only until pairs_ next changes.
ContactTracker::Pair* ContactTracker::Find(const PairKey& key) {
    auto it = std::ranges::lower_bound(pairs_, key, {}, &Pair::key);
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

// Callbacks may switch colliders off or on: each delivery first checks that both colliders still
// exist and, for enter and stay, that the pair has not been ended meanwhile.
void ContactTracker::Deliver(std::vector<Event>& events) {
    for (const Event& event : events) {
        const bool exit = IsExit(event.kind);
        for (int side = 0; side < 2; ++side) {
            // Resolved afresh for each side, since the first side's handlers may have destroyed
            // either collider.
            Collider* a = event.a.get();
            Collider* b = event.b.get();
            if (a == nullptr || b == nullptr) {
                break;
            }
            if (exit) {
                // The pair has already left pairs_, so the event's own flags decide. A pair ended
                // while side a handled its enter has only toA set, and b hears nothing of it.
                if (side == 0 ? event.toA : event.toB) {
                    DeliverSide(side == 0 ? *a : *b, side == 0 ? *b : *a, event, side == 0 ? 1.0f : -1.0f);
                }
                continue;
            }
            // Searched again for each side, because handlers of the first may have removed the
            // pair or shifted the list.
            Pair* pair = Find(event.key);
            if (pair == nullptr) {
                break;
            }
            (side == 0 ? pair->enteredA : pair->enteredB) = true;
            // The entered flag is set before the call, so an exit raised from inside the handler
            // still reaches this side.
            DeliverSide(side == 0 ? *a : *b, side == 0 ? *b : *a, event, side == 0 ? 1.0f : -1.0f);
        }
    }
}

// Calls the behaviours on the collider's own object, then those on its rigid body's object if that
// is a different one. normalSign is 1 for side a and -1 for side b.
void ContactTracker::DeliverSide(Collider& self, Collider& other, const Event& event, float normalSign) {
    GameObject* targets[2] = {self.gameObject(), nullptr};
    if (Rigidbody* body = self.attachedRigidbody();
        body != nullptr && body->gameObject() != self.gameObject()) {
        targets[1] = body->gameObject();
    }
    Collision collision;
    const bool isCollision = event.kind == Kind::CollisionEnter || event.kind == Kind::CollisionExit;
    if (isCollision) {
        Rigidbody* otherBody = other.attachedRigidbody();
        collision.collider = &other;
        collision.rigidbody = otherBody;
        collision.gameObject = other.gameObject();
        collision.transform = otherBody != nullptr ? otherBody->transform() : other.transform();
        // Velocities are read at delivery, so changes made by earlier handlers show. Along one
        // axis, 3 against -2 gives 5.
        collision.relativeVelocity = VelocityOf(self) - VelocityOf(other);
        for (ContactPoint point : event.contacts) {
            // Stored normals point towards a; the sign turns them towards whichever side is
            // receiving. Exit events carry no contacts, so this loop does nothing for them.
            point.normal = point.normal * normalSign;
            point.thisCollider = &self;
            point.otherCollider = &other;
            collision.contacts.push_back(point);
        }
    }
    // Handlers may destroy either side or other receivers: each is looked up again before its call.
    const Ref<Collider> otherRef(&other);
    // Each nesting depth has its own receiver list: a handler that sets off another delivery fills
    // the next one and leaves the list being walked here intact. The reference below is held
    // across such calls, so receivers_ needs a container whose emplace_back keeps references
    // valid, as std::deque does.
    if (depth_ == receivers_.size()) {
        receivers_.emplace_back();
    }
    std::vector<Ref<Behaviour>>& receivers = receivers_[depth_];
    // Lowers the depth again on every way out of the function, exceptions included.
    struct Level {
        size_t& depth;
        explicit Level(size_t& d) : depth(d) { ++depth; }
        ~Level() { --depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
    } level(depth_);
    for (GameObject* target : targets) {
        if (target == nullptr || !target->activeInHierarchy()) {
            continue;
        }
        receivers.clear();
        // Receivers are copied out first, since a handler that adds or removes components would
        // upset a loop running over components() itself.
        for (const auto& component : target->components()) {
            if (Behaviour* receiver = detail::ComponentCast<Behaviour>(component.get())) {
                receivers.emplace_back(receiver);
            }
        }
        for (const Ref<Behaviour>& receiver : receivers) {
            Behaviour* behaviour = receiver.get();
            Collider* otherNow = otherRef.get();
            // A destroyed receiver is passed over alone; once the other collider is gone, all
            // remaining receivers are passed over.
            if (behaviour == nullptr || otherNow == nullptr) {
                continue;
            }
            switch (event.kind) {
            case Kind::TriggerEnter:
                Lifecycle::Call(*behaviour, "OnTriggerEnter", [&] { behaviour->OnTriggerEnter(*otherNow); });
                break;
            case Kind::TriggerStay:
                Lifecycle::Call(*behaviour, "OnTriggerStay", [&] { behaviour->OnTriggerStay(*otherNow); });
                break;
            case Kind::TriggerExit:
                Lifecycle::Call(*behaviour, "OnTriggerExit", [&] { behaviour->OnTriggerExit(*otherNow); });
                break;
            case Kind::CollisionEnter:
                Lifecycle::Call(*behaviour, "OnCollisionEnter",
                                [&] { behaviour->OnCollisionEnter(collision); });
                break;
            case Kind::CollisionExit:
                Lifecycle::Call(*behaviour, "OnCollisionExit",
                                [&] { behaviour->OnCollisionExit(collision); });
                break;
            }
        }
    }
}

} // namespace engine
