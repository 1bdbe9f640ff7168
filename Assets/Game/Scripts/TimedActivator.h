#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Coroutine.h"

// Runs configured delayed actions on scene objects once the scene starts; every entry waits its
// own delay (seconds of scaled time) from the start, independently of the others.
class TimedActivator : public engine::Behaviour {
public:
    enum class Action : std::int32_t { Activate = 0, Deactivate = 1, Destroy = 2, ReloadLevel = 3, Call = 4 };

    struct Entry {
        engine::Ref<engine::GameObject> target;
        std::string functionName; // Call only: an operation without arguments
        Action action = Action::Activate;
        float delay = 0.0f; // seconds, scaled
    };

    struct Entries {
        std::vector<Entry> entries;
    };

    TimedActivator::Entries entries;

    // Entries added after the scene started are not scheduled.
    void AddEntry(const Entry& entry);

    void Start() override;

private:
    static engine::Coroutine Run(Entry entry);
    // Calls functionName on every component of the target that has it.
    static void Call(engine::GameObject& target, const std::string& functionName);
};
