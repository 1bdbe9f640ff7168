#pragma once

#include "engine/core/Color.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Behaviour.h"

namespace engine {

void RegisterRenderTypes();

// A scene's lighting set-up in data: copied into RenderSettings when the component is enabled.
class RenderEnvironment : public Behaviour {
public:
    void OnEnable() override;
    // Writes the fields into RenderSettings.
    void Apply() const;

private:
    friend void RegisterRenderTypes();

    Color ambientSkyColor_ = RenderSettings::kDefaultAmbientSky;
    Color ambientEquatorColor_ = RenderSettings::kDefaultAmbientEquator;
    Color ambientGroundColor_ = RenderSettings::kDefaultAmbientGround;
    bool fog_ = false;
    Color fogColor_ = RenderSettings::kDefaultFogColor;
    float fogStartDistance_ = RenderSettings::kDefaultFogStart;
    float fogEndDistance_ = RenderSettings::kDefaultFogEnd;
    float shadowPlaneHeight_ = 0.0f;
    float shadowStrength_ = RenderSettings::kDefaultShadowStrength;
};

} // namespace engine
