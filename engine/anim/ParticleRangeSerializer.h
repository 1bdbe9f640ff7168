/*
 * Connects the two JSON forms of a range to the asset code; reading and writing are defined out of
 * line.
 */
#pragma once

#include <string>

#include "engine/assets/Serializer.h"
#include "engine/anim/ParticleRange.h"

namespace engine {

template <> struct Serializer<ParticleRange> {
    static std::string TypeName() { return "number or [min, max]"; }
    static void Read(const Json& value, ParticleRange& out, LoadContext& context);
    static Json Write(const ParticleRange& value);
    // A range is just two floats, so assignment is a full copy and the context goes unused.
    static void Clone(const ParticleRange& source, ParticleRange& target, const CloneContext&) {
        target = source;
    }
};

} // namespace engine
