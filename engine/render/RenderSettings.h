#pragma once

#include "engine/core/Color.h"

namespace engine {

class Light;

// Pixel size of an off-screen target.
struct TargetSize {
    int width = 1;
    int height = 1;
    friend bool operator==(TargetSize, TargetSize) = default;
};

// Scene-wide lighting and quality: the ambient gradient (sky above, equator at the horizon,
// ground below), the sun, linear fog, planar shadows and the render scale. Process-wide; scenes
// set it through a RenderEnvironment component, themes and quality code through the setters.
class RenderSettings {
public:
    static constexpr float kMinRenderScale = 0.1f;
    static constexpr float kMaxRenderScale = 2.0f;
    // Defaults balanced with a default Light so that a white face turned to the sun comes out white.
    static constexpr Color kDefaultAmbientSky{0.6f, 0.68f, 0.77f};
    static constexpr Color kDefaultAmbientEquator{0.55f, 0.59f, 0.64f};
    static constexpr Color kDefaultAmbientGround{0.43f, 0.42f, 0.39f};
    static constexpr Color kDefaultFogColor{0.78f, 0.87f, 0.96f};
    static constexpr float kDefaultFogStart = 30.0f;
    static constexpr float kDefaultFogEnd = 80.0f;
    static constexpr float kDefaultShadowStrength = 0.3f;

    static const Color& ambientSkyColor();
    static void SetAmbientSkyColor(const Color& color);
    static const Color& ambientEquatorColor();
    static void SetAmbientEquatorColor(const Color& color);
    static const Color& ambientGroundColor();
    static void SetAmbientGroundColor(const Color& color);

    static bool fog();
    static void SetFog(bool enabled);
    static const Color& fogColor();
    static void SetFogColor(const Color& color);
    // World units from the camera along its view; fully fogged beyond the end.
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);

    // The light the scene is lit by: the one set here while it is enabled, else the first
    // enabled light, else none (ambient light only).
    static Light* sun();
    static void SetSun(Light* light);

    // Planar shadows fall on the horizontal plane at this height (world units)...
    static float shadowPlaneHeight();
    static void SetShadowPlaneHeight(float height);
    // ...darkening it by this much: 0 none, 1 black.
    static float shadowStrength();
    static void SetShadowStrength(float strength);

    // The fraction of the window's resolution the 3D scene is drawn at, clamped to
    // [kMinRenderScale, kMaxRenderScale]; the interface always draws at full resolution.
    static float renderScale();
    static void SetRenderScale(float scale);
    // The off-screen target for a window of that size at a scale (each side rounded, at least 1).
    static TargetSize ScaledTargetSize(int width, int height, float scale);
    static TargetSize ScaledTargetSize(int width, int height) {
        return ScaledTargetSize(width, height, renderScale());
    }

    // Back to the defaults (tests, scene resets).
    static void Reset();
};

} // namespace engine
