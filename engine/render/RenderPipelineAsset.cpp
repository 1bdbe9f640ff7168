/*
 * Forwards a render scale to RenderSettings and keeps the clamped result, so 3 is stored as 2.
 */
#include "engine/render/RenderPipelineAsset.h"

#include "engine/render/RenderSettings.h"

namespace engine {

void RenderPipelineAsset::SetRenderScale(float scale) {
    RenderSettings::SetRenderScale(scale);
    renderScale_ = RenderSettings::renderScale();
}

} // namespace engine
