#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

void RegisterRenderTypes();

enum class LightType { Directional };

// A sun: light along its transform's forward. The scene uses one (RenderSettings::sun()).
class Light : public Behaviour {
public:
    // Enabled lights in creation order.
    static std::vector<Light*> enabledLights();

    LightType type() const { return type_; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Multiplies the colour; 0 switches the light's contribution off.
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // Whether shadow-casting renderers throw planar shadows along this light.
    bool shadows() const { return shadows_; }
    void SetShadows(bool shadows) { shadows_ = shadows; }
    // Unit vector the light travels along (world).
    Vector3 direction() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterRenderTypes();

    LightType type_ = LightType::Directional;
    Color color_{1.0f, 0.96f, 0.88f};
    float intensity_ = 0.55f;
    bool shadows_ = true;
};

} // namespace engine
