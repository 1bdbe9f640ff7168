#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"

namespace engine {

// Camera-facing quads for the live particles of every particle system on the camera's layers,
// far to near so blending comes out right.
class ParticleGeometry {
public:
    // Appends six vertices per particle; returns how many were added.
    static size_t Build(const Camera& camera, std::vector<BillboardVertex>& out);
};

} // namespace engine
