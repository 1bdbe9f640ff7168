#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Area {

// Holds the renderer that shows a tile's floor colour (the one on its own object).
class MapTileDecorator : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> _renderer;

    // Slot 0 only.
    void SetColorMaterial(engine::Material* material);

    void Awake() override;
};

} // namespace Assets::Game::Scripts::Area
