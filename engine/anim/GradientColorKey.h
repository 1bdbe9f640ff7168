#pragma once

#include "engine/core/Color.h"

namespace engine {

// A colour at a point of a gradient; time in [0, 1].
struct GradientColorKey {
    float time = 0.0f;
    Color color = Color::white();
};

} // namespace engine
