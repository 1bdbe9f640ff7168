#pragma once

#include "engine/platform/HapticType.h"

namespace engine {

// A haptics backend. Play does nothing while disabled; backends start enabled.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual void Initialise() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual void Play(HapticType type) = 0;
};

} // namespace engine
