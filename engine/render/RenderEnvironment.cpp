/*
 * Copies one component's lighting, fog and shadow fields into the process-wide RenderSettings on
 * enable. Disabling restores nothing, so the environment applied last wins.
 */
#include "engine/render/RenderEnvironment.h"

#include "engine/render/RenderSettings.h"

namespace engine {

void RenderEnvironment::OnEnable() {
    Apply();
}

// Leaves the sun and render scale alone; the shadow strength setter clamps to 0..1.
void RenderEnvironment::Apply() const {
    RenderSettings::SetAmbientSkyColor(ambientSkyColor_);
    RenderSettings::SetAmbientEquatorColor(ambientEquatorColor_);
    RenderSettings::SetAmbientGroundColor(ambientGroundColor_);
    RenderSettings::SetFog(fog_);
    RenderSettings::SetFogColor(fogColor_);
    RenderSettings::SetFogStartDistance(fogStartDistance_);
    RenderSettings::SetFogEndDistance(fogEndDistance_);
    RenderSettings::SetShadowPlaneHeight(shadowPlaneHeight_);
    RenderSettings::SetShadowStrength(shadowStrength_);
}

} // namespace engine
