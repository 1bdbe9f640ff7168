#pragma once

#include "engine/render/Material.h"

#include "Assets/Game/Scripts/TeamType.h"

namespace Assets::Game::Scripts::Humans {

// The teams and their tiles as a capture sees them; the level's teams manager implements it and
// the capture finds it in the running scene.
class ICaptureTerritory {
public:
    virtual ~ICaptureTerritory() = default;
    // The "None" colour set's materials for a wrecked zone's outline and inner floor.
    virtual engine::Material* GetNeutralDottedFloorColorMaterial() = 0;
    virtual engine::Material* GetNeutralInsideFloorColorMaterial() = 0;
    // Every tile `startingOwner` began the level with passes to the player, in list order. The
    // list is read before the first hand-over changes any owner.
    virtual void HandOverStartingTilesToPlayer(TeamType startingOwner) = 0;
};

} // namespace Assets::Game::Scripts::Humans
