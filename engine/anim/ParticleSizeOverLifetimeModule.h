#pragma once

namespace engine {

// Scales each particle's start size from `start` at birth to `end` at death, linearly.
struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    float start = 1.0f;
    float end = 1.0f;
};

} // namespace engine
