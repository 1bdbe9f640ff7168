/*
 * Holds the lighting, fog, shadow and render scale state of the whole process in one static record
 * that the getters and setters share. Colours, fog distances and the plane height are stored as
 * given, while shadow strength and render scale are limited on writing. The sun is settled on
 * reading instead, because lights can be switched on and off after it was set.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Light.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace {
struct Settings {
    Color ambientSky = RenderSettings::kDefaultAmbientSky;
    Color ambientEquator = RenderSettings::kDefaultAmbientEquator;
    Color ambientGround = RenderSettings::kDefaultAmbientGround;
    bool fog = false;
    Color fogColor = RenderSettings::kDefaultFogColor;
    float fogStart = RenderSettings::kDefaultFogStart;
    float fogEnd = RenderSettings::kDefaultFogEnd;
    Ref<Light> sun;
    float shadowPlaneHeight = 0.0f;
    float shadowStrength = RenderSettings::kDefaultShadowStrength;
    float renderScale = 1.0f;
};

// Built on first use, so it is ready even when called while other statics are still being
// initialised.
Settings& settings() {
    static Settings state;
    return state;
}
} // namespace

const Color& RenderSettings::ambientSkyColor() {
    return settings().ambientSky;
}
void RenderSettings::SetAmbientSkyColor(const Color& color) {
    settings().ambientSky = color;
}
const Color& RenderSettings::ambientEquatorColor() {
    return settings().ambientEquator;
}
void RenderSettings::SetAmbientEquatorColor(const Color& color) {
    settings().ambientEquator = color;
}
const Color& RenderSettings::ambientGroundColor() {
    return settings().ambientGround;
}
void RenderSettings::SetAmbientGroundColor(const Color& color) {
    settings().ambientGround = color;
}

bool RenderSettings::fog() {
    return settings().fog;
}
void RenderSettings::SetFog(bool enabled) {
    settings().fog = enabled;
}
const Color& RenderSettings::fogColor() {
    return settings().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    settings().fogColor = color;
}
float RenderSettings::fogStartDistance() {
    return settings().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    settings().fogStart = distance;
}
float RenderSettings::fogEndDistance() {
    return settings().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    settings().fogEnd = distance;
}

// A chosen light that is disabled stays remembered and takes over again once it is enabled; until
// then the first enabled light stands in.
Light* RenderSettings::sun() {
    Light* chosen = settings().sun.get();
    if (chosen != nullptr && chosen->isActiveAndEnabled()) {
        return chosen;
    }
    const std::vector<Light*> lights = Light::enabledLights();
    return lights.empty() ? nullptr : lights.front();
}
void RenderSettings::SetSun(Light* light) {
    settings().sun = light;
}

float RenderSettings::shadowPlaneHeight() {
    return settings().shadowPlaneHeight;
}
void RenderSettings::SetShadowPlaneHeight(float height) {
    settings().shadowPlaneHeight = height;
}
float RenderSettings::shadowStrength() {
    return settings().shadowStrength;
}
void RenderSettings::SetShadowStrength(float strength) {
    settings().shadowStrength = std::clamp(strength, 0.0f, 1.0f);
}

float RenderSettings::renderScale() {
    return settings().renderScale;
}
// Infinity falls back to 1 as well, not to the nearest limit; a finite 5 becomes 2.
void RenderSettings::SetRenderScale(float scale) {
    // NaN would otherwise slip through the clamp and give a zero-sized target.
    settings().renderScale =
        std::isfinite(scale) ? std::clamp(scale, kMinRenderScale, kMaxRenderScale) : 1.0f;
}

TargetSize RenderSettings::ScaledTargetSize(int width, int height, float scale) {
    const float s = std::isfinite(scale) ? std::clamp(scale, kMinRenderScale, kMaxRenderScale) : 1.0f;
    // Halves round up: 1921 by 1080 at 0.5 gives 961 by 540. A side of 0 counts as 1 pixel, and
    // the outer max lifts it back to 1 when a small scale rounds it to 0.
    auto side = [s](int pixels) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(pixels, 1)) * s)));
    };
    return {side(width), side(height)};
}

// Forgets the chosen sun too. The record is overwritten in place, so colour references handed out
// earlier stay valid and show the defaults.
void RenderSettings::Reset() {
    settings() = Settings{};
}

} // namespace engine
