#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Area {

// One tree of a map tile, painted in its tile owner's branch colour.
class TreeScripts : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> _renderer;

    // The same material in every slot the renderer has.
    void ChangeMaterial(engine::Material* material);
};

} // namespace Assets::Game::Scripts::Area
