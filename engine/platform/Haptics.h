#pragma once

#include <memory>

#include "engine/platform/IHaptics.h"

namespace engine {

// The process-wide haptics backend (a LogHaptics until one is set). Main thread only.
class Haptics {
public:
    // Takes ownership; null restores a fresh LogHaptics.
    static void Set(std::unique_ptr<IHaptics> backend);
    static IHaptics& Get();

    static void Initialise() { Get().Initialise(); }
    static void SetEnabled(bool enabled) { Get().SetEnabled(enabled); }
    static bool enabled() { return Get().enabled(); }
    static void Play(HapticType type) { Get().Play(type); }
};

} // namespace engine
