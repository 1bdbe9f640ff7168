#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshPathStatus.h"

namespace engine {

// A path from NavMesh::CalculatePath: the corners to walk through, start and end included.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

} // namespace engine
