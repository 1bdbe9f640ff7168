#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"

namespace engine {

// Gathers what a camera sees into a RenderList: enabled renderers on the camera's layers, culled
// against its view (shadow casters stay while their shadow may be in view), the scene's lighting,
// line strips and particle quads. Pure CPU work: it runs and can be tested without a GPU.
class RenderListBuilder {
public:
    static void Build(const Camera& camera, RenderList& out);
};

} // namespace engine
