/*
 * Tracks enabled lights in one shared list that OnEnable and OnDisable keep current, and hands
 * callers a sorted copy.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<Light*>& registry() {
    static std::vector<Light*> lights;
    return lights;
}
} // namespace

std::vector<Light*> Light::enabledLights() {
    std::vector<Light*> lights = registry();
    // Switching a light off and on moves it to the list's end, so sorting by serial keeps the
    // result independent of toggling.
    std::sort(lights.begin(), lights.end(),
              [](const Light* a, const Light* b) { return a->serial() < b->serial(); });
    return lights;
}

Vector3 Light::direction() const {
    return transform()->forward().normalized();
}

void Light::OnEnable() {
    registry().push_back(this);
}

void Light::OnDisable() {
    auto& lights = registry();
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

} // namespace engine
