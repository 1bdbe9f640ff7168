#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A generational handle: index 0 is null; a slot's generation changes when its object goes, so a
// stale handle never resolves to a newer object in the same slot.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of everything play can destroy or reference: game objects, components, shared assets.
// Every live Object has a slot in a process-wide table; Ref<T> resolves through it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // Creation order, stable for the whole run: used wherever results must come out in a
    // repeatable order. Only comparisons mean anything; the numbers leave gaps (see OrderedAfter).
    uint64_t serial() const { return serial_; }

    // While one is alive, new objects take their places in the creation order right after
    // `anchor` and before anything created after it, as if they had been made together with it:
    // content built later for an object (a placeholder filled in on first activation) then sorts
    // exactly as it would have had it been built at once. Nested scopes go on in the outer one.
    class OrderedAfter {
    public:
        explicit OrderedAfter(const Object& anchor);
        ~OrderedAfter();
        OrderedAfter(const OrderedAfter&) = delete;
        OrderedAfter& operator=(const OrderedAfter&) = delete;
    };

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // The registered type name, or the C++ type name when unregistered (for messages).
    std::string typeName() const;

    // Schedules destruction at the end of this frame, or after delay seconds of scaled time.
    // Game objects take their children and components with them.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    bool destroyRequested() const { return destroyRequested_; }

    // The live object for a handle, or nullptr once it is gone. Inline: every Ref reads it.
    static Object* Resolve(ObjectId id) {
        if (id.index >= slotCount_) {
            return nullptr; // index 0 (null) included: slot 0 never holds an object
        }
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    // An entry of the process-wide object table (internal to the object model).
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    // Tears the object down at once: the owner (game object, scene, asset database) lets go of it.
    // Engine teardown paths and the destroy queue only; game code calls Destroy.
    virtual void DestroyImmediate() = 0;

protected:
    std::string name_;

private:
    friend class DestroyQueue;
    // The process-wide table's storage, published for Resolve; updated when it grows.
    static inline const Slot* slots_ = nullptr;
    static inline uint32_t slotCount_ = 0;

    ObjectId id_;
    uint64_t serial_ = 0;
    bool destroyRequested_ = false;
};

} // namespace engine
