/*
 * Declares how sprites are read, written and cloned; a clone is a plain assignment of all fields
 * and needs nothing from the context.
 */
#pragma once

#include <string>

#include "engine/assets/Serializer.h"
#include "engine/ui/Sprite.h"

namespace engine {

template <> struct Serializer<Sprite> {
    static std::string TypeName() { return "Sprite"; }
    static void Read(const Json& value, Sprite& out, LoadContext& context);
    static Json Write(const Sprite& value);
    static void Clone(const Sprite& source, Sprite& target, const CloneContext&) { target = source; }
};

} // namespace engine
