#pragma once

#include "engine/scene/Layers.h"

namespace engine {

// How NavMesh::Build turns the level's colliders into a navigation mesh. Lengths in world units,
// angles in degrees. A record type: it can be a field of a game component.
struct NavMeshBuildSettings {
    // Solid box and mesh colliders on these layers are the ground (walls on them block by height).
    LayerMask walkableLayers = LayerMask::Everything();
    // Solid colliders of any shape on these layers are cut out of the ground, widened by the
    // agent radius; switching one on or off rebuilds the tiles it touches.
    LayerMask obstacleLayers = LayerMask{0};
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;  // highest step an agent walks up
    float agentSlope = 45.0f; // steepest walkable slope
    float cellSize = 0.0f;    // voxel width; 0 means agentRadius / 2
    float cellHeight = 0.0f;  // voxel height; 0 means cellSize / 2
    int tileSize = 64;        // tile width in cells, [16, 512]
};

} // namespace engine
