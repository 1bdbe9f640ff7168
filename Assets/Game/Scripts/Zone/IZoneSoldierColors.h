#pragma once

#include "engine/render/Material.h"

namespace Assets::Game::Scripts::Zone {

// A soldier standing in a zone that can take his team's colours; the enemy colour controller
// implements it.
class IZoneSoldierColors {
public:
    virtual ~IZoneSoldierColors() = default;
    virtual void ChangeTeamColors(engine::Material* material) = 0;
};

} // namespace Assets::Game::Scripts::Zone
