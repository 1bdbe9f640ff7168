/*
 * Empties the draw arrays; matrices, clear state and lighting stay until overwritten.
 */
#include "engine/render/RenderList.h"

namespace engine {

void RenderList::Clear() {
    opaque.clear();
    transparent.clear();
    lineVertices.clear();
    lines.clear();
    particleVertices.clear();
}

} // namespace engine
