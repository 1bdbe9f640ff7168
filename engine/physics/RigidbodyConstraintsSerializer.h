#pragma once

#include <string>

#include "engine/assets/Serializer.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

// In data: a flag name ("FreezeRotation"), a list of names (["FreezeRotation", "FreezePositionY"])
// or the bit pattern as an integer.
template <> struct Serializer<RigidbodyConstraints> {
    static std::string TypeName() { return "RigidbodyConstraints"; }
    static void Read(const Json& value, RigidbodyConstraints& out, LoadContext& context);
    static Json Write(RigidbodyConstraints value);
    static void Clone(const RigidbodyConstraints& source, RigidbodyConstraints& target, const CloneContext&) {
        target = source;
    }
};

} // namespace engine
