#pragma once

#include <string>
#include <vector>

#include "engine/anim/GradientColorKey.h"
#include "engine/assets/SerializerFwd.h"
#include "engine/core/Color.h"

namespace engine {

// Colours (alpha included) blended linearly between keys over [0, 1]; white without keys. In data:
// a list of keys, [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#FFFFFF00"}].
struct ColorGradient {
    std::vector<GradientColorKey> keys; // ascending times

    Color Evaluate(float t) const;
};

template <> struct Serializer<ColorGradient>;

} // namespace engine
