#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// Deferred destruction: objects scheduled with Object::Destroy go at the end of the frame (or when
// their delay of scaled time has passed), never in the middle of a walk over the scene.
class DestroyQueue {
public:
    static void Schedule(Object* object, float delaySeconds);
    // Destroys every object whose time has come; called by the frame loop at the end of a frame.
    static void Flush();
    // Drops pending entries for an object that is going away by other means.
    static void Forget(Object* object);
    static void Clear();
    static size_t pendingCount();

    // Destroys an object right now. Only for the engine's own teardown paths and tests.
    static void DestroyNow(Object* object);
};

} // namespace engine
