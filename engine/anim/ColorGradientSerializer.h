/*
 * Lets the asset code read, write and clone a gradient as a bare list of keys, with validation
 * left to the out-of-line Read.
 */
#pragma once

#include <string>

#include "engine/assets/Serializer.h"
#include "engine/anim/ColorGradient.h"

namespace engine {

template <> struct Serializer<ColorGradient> {
    static std::string TypeName() { return "gradient"; }
    static void Read(const Json& value, ColorGradient& out, LoadContext& context);
    static Json Write(const ColorGradient& value) {
        return Serializer<std::vector<GradientColorKey>>::Write(value.keys);
    }
    // Plain assignment copies the whole key vector, so the clone can change its keys
    // independently.
    static void Clone(const ColorGradient& source, ColorGradient& target, const CloneContext&) {
        target = source;
    }
};

} // namespace engine
