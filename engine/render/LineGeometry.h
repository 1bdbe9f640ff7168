#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderList.h"

namespace engine {

// Turns a line renderer's path into triangles: two per segment, with each point's side vector
// shared by the segments that meet there, so joints stay closed.
class LineGeometry {
public:
    // Appends the triangles (a multiple of 3 vertices; none for fewer than two distinct points)
    // for a camera at `viewPosition`; returns how many were added.
    static size_t Build(const LineRenderer& line, const Vector3& viewPosition, std::vector<LineVertex>& out);
};

} // namespace engine
