#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// The result of NavMesh::SamplePosition.
struct NavMeshHit {
    Vector3 position;      // the nearest point on the mesh
    Vector3 normal;        // up, for the flat polygons the builder makes
    float distance = 0.0f; // from the sampled point, world units
    int mask = 0;          // area bits of the polygon found
    bool hit = false;
};

} // namespace engine
