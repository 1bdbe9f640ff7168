#pragma once

#include <array>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

// The project's physics settings file (ProjectSettings/Physics.json; format in docs/physics.md):
// layer names, the layer pairs that do not collide, those that touch without pushing, gravity.
struct PhysicsSettings {
    std::array<std::string, 32> layerNames; // "" = unnamed
    LayerCollisionMatrix matrix;
    LayerCollisionMatrix pushes; // cleared for the "touchOnly" pairs
    Vector3 gravity{0.0f, -9.81f, 0.0f};

    // Reads settings from JSON text. On failure returns false and lists every problem in `error`,
    // one per line, each with the file name (`file` is used only for messages) and JSON path.
    static bool Parse(const std::string& text, const std::string& file, PhysicsSettings& out,
                      std::string& error);
};

} // namespace engine
