#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

class Behaviour;

// Delayed and repeating calls of registered operations by name, on scaled time.
class InvokeScheduler {
public:
    static void Schedule(Behaviour& owner, std::string_view operation, float delay, float repeatRate);
    static void Cancel(ObjectId owner);
    static void Cancel(ObjectId owner, std::string_view operation);
    static bool IsInvoking(ObjectId owner, std::string_view operation);
    // Calls every due entry, earliest first; called by the frame loop after routines resume.
    static void RunDue();
    static void Clear();
};

} // namespace engine
