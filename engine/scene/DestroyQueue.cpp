#include "engine/scene/DestroyQueue.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {

struct Pending {
    ObjectId id;
    double dueTime; // scaled Time::time()
};

// Never destroyed, like the object table: objects leaving at exit still forget their entries.
std::vector<Pending>& Queue() {
    static auto* queue = new std::vector<Pending>();
    return *queue;
}

} // namespace

void DestroyQueue::Schedule(Object* object, float delaySeconds) {
    if (object->destroyRequested_ && delaySeconds <= 0.0f) {
        return;
    }
    if (delaySeconds <= 0.0f) {
        object->destroyRequested_ = true;
    }
    Queue().push_back(Pending{object->id(), Time::timeAsDouble() + std::max(0.0f, delaySeconds)});
}

void DestroyQueue::Flush() {
    std::vector<Pending>& queue = Queue();
    const double now = Time::timeAsDouble();
    // Destruction runs user code (OnDisable, OnDestroy) that may schedule more; those wait for the
    // next flush so one flush always terminates.
    std::vector<Pending> due;
    auto split = std::stable_partition(queue.begin(), queue.end(),
                                       [now](const Pending& p) { return p.dueTime > now; });
    due.assign(split, queue.end());
    queue.erase(split, queue.end());
    for (const Pending& p : due) {
        if (Object* object = Object::Resolve(p.id)) {
            DestroyNow(object);
        }
    }
}

void DestroyQueue::Forget(Object* object) {
    std::vector<Pending>& queue = Queue();
    const ObjectId id = object->id();
    std::erase_if(queue, [id](const Pending& p) { return p.id == id; });
}

void DestroyQueue::Clear() {
    Queue().clear();
}

size_t DestroyQueue::pendingCount() {
    return Queue().size();
}

void DestroyQueue::DestroyNow(Object* object) {
    object->DestroyImmediate();
}

} // namespace engine
