#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Zone {

// The renderers a locked zone paints grey: those of its active descendants when created.
class ZoneLockedInBase : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;

    void Awake() override;
    // Every slot of every renderer gets `material`; slot counts stay as they are.
    void ChangeMaterials(engine::Material* material);
};

} // namespace Assets::Game::Scripts::Zone
