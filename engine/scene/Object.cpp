#include "engine/scene/Object.h"

#include <typeinfo>

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/DestroyQueue.h"

namespace engine {

namespace {

struct ObjectTable {
    std::vector<Object::Slot> slots{Object::Slot{}}; // slot 0 stays empty so index 0 means null
    std::vector<uint32_t> free;
    uint64_t nextSerial = 1;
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
    serial_ = table.nextSerial++;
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
