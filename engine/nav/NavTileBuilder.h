#pragma once

#include <string>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

// Runs Recast over one tile of the level: rasterises the ground triangles around it, cuts the
// obstacles out, widens everything by the agent radius and packs the polygons as Detour tile data.
// Internal to the navigation module.
class NavTileBuilder {
public:
    // Tile data owned by Detour's allocator until handed to dtNavMesh::addTile.
    struct TileData {
        unsigned char* data = nullptr;
        int size = 0;
    };

    // Part of the stored meshes' key: raise it whenever a change here makes different tiles from
    // the same colliders, so meshes kept from an older build are not loaded.
    static constexpr int kVersion = 1;

    NavTileBuilder(const NavMeshBuildSettings& settings, const NavGeometry& geometry, const float origin[3]);

    float cellSize() const { return cellSize_; }
    float cellHeight() const { return cellHeight_; }
    float tileWorldSize() const { return cellSize_ * static_cast<float>(tileCells_); }
    int tileCells() const { return tileCells_; }
    // Empty data when nothing walkable falls in the tile (or a Recast step failed, logged with the
    // tile's name).
    TileData Build(int tileX, int tileY) const;
    // Names a tile in messages by grid cell and world area: NavMesh: tile (1, 0) at x 16..32, z 0..16.
    std::string TileName(int tileX, int tileY) const;

private:
    const NavMeshBuildSettings& settings_;
    const NavGeometry& geometry_;
    float origin_[3];
    float cellSize_;
    float cellHeight_;
    int tileCells_;
    std::vector<float> triangleBounds_; // min x, min z, max x, max z per triangle
};

} // namespace engine
