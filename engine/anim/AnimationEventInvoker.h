#pragma once

#include <set>
#include <string>

#include "engine/anim/AnimationEventSpan.h"

namespace engine {

class GameObject;

// Calls the events an animator's clips passed in a frame on the components of its object, through
// the type registry (the operation named by the event, on every component that has one).
class AnimationEventInvoker {
public:
    // Fires, in time order, each event of the span's clip once per pass over its time. Problems
    // (no receiver, an operation it cannot call) are reported once per name into `warned`.
    static void Fire(GameObject& object, const AnimationEventSpan& span, std::set<std::string>& warned);
};

} // namespace engine
