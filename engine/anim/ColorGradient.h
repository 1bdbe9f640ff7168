#pragma once

#include <string>
#include <vector>

#include "engine/anim/GradientColorKey.h"
#include "engine/assets/Serializer.h"
#include "engine/core/Color.h"

namespace engine {

// Colours (alpha included) blended linearly between keys over [0, 1]; white without keys. In data:
// a list of keys, [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#FFFFFF00"}].
struct ColorGradient {
    std::vector<GradientColorKey> keys; // ascending times

    Color Evaluate(float t) const;
};

template <> struct Serializer<ColorGradient> {
    static std::string TypeName() { return "gradient"; }
    static void Read(const Json& value, ColorGradient& out, LoadContext& context);
    static Json Write(const ColorGradient& value) {
        return Serializer<std::vector<GradientColorKey>>::Write(value.keys);
    }
    static void Clone(const ColorGradient& source, ColorGradient& target, const CloneContext&) {
        target = source;
    }
};

} // namespace engine
