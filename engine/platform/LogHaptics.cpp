/*
 * Records pulses in memory instead of driving a motor; the enabled flag gates both the record and
 * the log line of a pulse, while Initialise ignores it.
 */
#include "engine/platform/LogHaptics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

LogHaptics::LogHaptics(bool logPulses) : logPulses_(logPulses) {
}

void LogHaptics::Initialise() {
    if (logPulses_) {
        Log::Debug("Haptics: log backend ready");
    }
}

void LogHaptics::SetEnabled(bool enabled) {
    enabled_ = enabled;
}

void LogHaptics::Play(HapticType type) {
    if (!enabled_) {
        return;
    }
    played_.push_back(type);
    if (logPulses_) {
        Log::Debug(std::string("Haptics: ") + ToString(type));
    }
}

} // namespace engine
