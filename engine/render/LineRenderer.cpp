/*
 * Holds a line's points and converts them to the world path that geometry is built from. Enabled
 * renderers sit in one shared list, appended to and erased from by the enable and disable hooks.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<LineRenderer*>& registry() {
    static std::vector<LineRenderer*> renderers;
    return renderers;
}
} // namespace

const std::vector<LineRenderer*>& LineRenderer::enabledRenderers() {
    return registry();
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count is clamped to zero first, as casting it to size_t would ask for an enormous
    // array.
    positions_.resize(static_cast<size_t>(std::max(count, 0)));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return Vector3::zero();
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) {
        positions_[static_cast<size_t>(index)] = position;
    }
}

std::vector<Vector3> LineRenderer::WorldPath() const {
    std::vector<Vector3> path;
    path.reserve(positions_.size() + 1);
    for (const Vector3& p : positions_) {
        path.push_back(useWorldSpace_ ? p : transform()->TransformPoint(p));
    }
    // Points A, B, C become A, B, C, A. Two points stay open, since closing them would only
    // retrace the same segment.
    if (loop_ && path.size() > 2) {
        path.push_back(path.front());
    }
    return path;
}

void LineRenderer::OnEnable() {
    registry().push_back(this);
}

void LineRenderer::OnDisable() {
    auto& renderers = registry();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

} // namespace engine
