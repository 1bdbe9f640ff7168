#pragma once

#include "engine/assets/Asset.h"

namespace engine {

void RegisterRenderTypes();

// A renderer settings asset that quality code can hold and write: its render scale is the one
// RenderSettings uses once set through it.
class RenderPipelineAsset : public Asset {
public:
    // Fraction of the window resolution, clamped like RenderSettings::SetRenderScale.
    float renderScale() const { return renderScale_; }
    // Stores the scale and applies it to RenderSettings.
    void SetRenderScale(float scale);

private:
    friend void RegisterRenderTypes();

    float renderScale_ = 1.0f;
};

} // namespace engine
