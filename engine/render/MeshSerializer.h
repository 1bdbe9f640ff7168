#pragma once

#include <string>

#include "engine/assets/Serializer.h"
#include "engine/render/Mesh.h"

namespace engine {

// Mesh fields take a built-in mesh by name ("Box", "Tree", see Meshes) or a reference to a mesh
// asset ({"asset": "Assets/.../x.json"}).
template <> struct Serializer<Ref<Mesh>> {
    static std::string TypeName() { return "mesh"; }
    static void Read(const Json& value, Ref<Mesh>& out, LoadContext& context);
    static Json Write(const Ref<Mesh>& value);
    static void Clone(const Ref<Mesh>& source, Ref<Mesh>& target, const CloneContext&) { target = source; }
};

} // namespace engine
