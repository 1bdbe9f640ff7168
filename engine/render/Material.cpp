/*
 * Builds the shared fallback material on first request and returns that same object on later
 * calls.
 */
#include "engine/render/Material.h"

#include <memory>

namespace engine {

Material* Material::Default() {
    static const std::unique_ptr<Material> material = [] {
        auto made = std::make_unique<Material>();
        made->SetName("Default-Material");
        return made;
    }();
    return material.get();
}

} // namespace engine
