#include "engine/scene/Object.h"

#include <typeinfo>

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/DestroyQueue.h"

namespace engine {

namespace {

// Serials of ordinary objects are multiples of this; the numbers between belong to objects
// created later in an OrderedAfter scope of the ordinary one (2^24 each; 2^40 ordinary objects).
constexpr uint64_t kSerialStride = uint64_t{1} << 24;

struct ObjectTable {
    std::vector<Object::Slot> slots{Object::Slot{}}; // slot 0 stays empty so index 0 means null
    std::vector<uint32_t> free;
    uint64_t nextSerial = kSerialStride;
    // The open OrderedAfter scope: next serial and end of its gap (0, 0 when none or exhausted).
    uint64_t gapNext = 0;
    uint64_t gapEnd = 0;
    int gapDepth = 0;
};

// Never destroyed: objects owned by other process-wide state (scenes, assets) may go at exit
// after any ordinary static would have.
ObjectTable& Table() {
    static ObjectTable* table = new ObjectTable();
    return *table;
}

} // namespace

Object::Object() {
    ObjectTable& table = Table();
    uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Object::Slot{});
        slots_ = table.slots.data();
        slotCount_ = static_cast<uint32_t>(table.slots.size());
    }
    table.slots[index].object = this;
    id_ = ObjectId{index, table.slots[index].generation};
    if (table.gapNext < table.gapEnd) {
        serial_ = table.gapNext++;
    } else {
        serial_ = table.nextSerial;
        table.nextSerial += kSerialStride;
    }
}

Object::~Object() {
    ObjectTable& table = Table();
    Object::Slot& slot = table.slots[id_.index];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) {
        slot.generation = 1;
    }
    table.free.push_back(id_.index);
    DestroyQueue::Forget(this);
}

Object::OrderedAfter::OrderedAfter(const Object& anchor) {
    ObjectTable& table = Table();
    if (table.gapDepth++ > 0) {
        return;
    }
    // An anchor made inside another gap has no room after it: its content is simply numbered
    // as new, which is still a repeatable order.
    if (anchor.serial() % kSerialStride == 0) {
        table.gapNext = anchor.serial() + 1;
        table.gapEnd = anchor.serial() + kSerialStride;
    }
}

Object::OrderedAfter::~OrderedAfter() {
    ObjectTable& table = Table();
    if (--table.gapDepth == 0) {
        table.gapNext = 0;
        table.gapEnd = 0;
    }
}

std::string Object::typeName() const {
    if (const TypeInfo* info = TypeRegistry::Find(typeid(*this))) {
        return info->name();
    }
    return typeid(*this).name();
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object != nullptr) {
        DestroyQueue::Schedule(object, delaySeconds);
    }
}

} // namespace engine
