#pragma once

#include <vector>

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Managers/TeamInfo.h"

namespace Assets::Game::Scripts::Area {
class MapTile;
} // namespace Assets::Game::Scripts::Area

namespace Assets::Game::Scripts::Managers {

// One side of a level as configured in the scene. Only IsActive changes at run time, and only
// from false to true; MapTiles stays the list of tiles the team started with.
struct Team {
    bool IsActive = false;
    Managers::TeamInfo TeamInfo;
    std::vector<engine::Ref<Area::MapTile>> MapTiles;
};

} // namespace Assets::Game::Scripts::Managers
