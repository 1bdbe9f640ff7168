#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Area/MapTile.h"

namespace Assets::Game::Scripts::Area {

// Groups map tiles into a country; nothing else in the game reads it yet.
class CountryState : public engine::Behaviour {
public:
    std::vector<engine::Ref<MapTile>> _tileList;

    std::vector<engine::Ref<MapTile>>& GetTileList() { return _tileList; }
    void AddTileList(MapTile* tile) { _tileList.emplace_back(tile); }
};

} // namespace Assets::Game::Scripts::Area
