#pragma once

#include <vector>

#include "engine/platform/IHaptics.h"

namespace engine {

// Haptics for machines without a motor: remembers every pulse played while enabled and, when asked,
// writes an info line per pulse. The default backend, and the one tests inspect.
class LogHaptics : public IHaptics {
public:
    explicit LogHaptics(bool logPulses = false);

    void Initialise() override;
    void SetEnabled(bool enabled) override;
    bool enabled() const override { return enabled_; }
    void Play(HapticType type) override;

    const std::vector<HapticType>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::vector<HapticType> played_;
    bool logPulses_;
    bool enabled_ = true;
};

} // namespace engine
