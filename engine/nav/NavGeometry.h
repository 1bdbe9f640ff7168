#pragma once

#include <cstdint>
#include <vector>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/physics/Bounds.h"

namespace engine {

// The world-space input of a navigation build, gathered from the live colliders of the running
// scenes: ground triangles and obstacle footprints. Internal to the navigation module.
struct NavGeometry {
    struct Obstacle {
        std::vector<float> polygon; // convex footprint, x y z per corner (y unused)
        float minY = 0.0f;
        float maxY = 0.0f;
        Bounds bounds;
    };
    // One collider that went in, so a later rebuild can tell what changed.
    struct Source {
        uint64_t serial = 0;
        Bounds bounds;
        bool obstacle = false;
    };

    std::vector<float> vertices; // x y z per vertex
    std::vector<int> triangles;
    std::vector<Obstacle> obstacles;
    std::vector<Source> sources; // by serial
    Bounds bounds;               // of the ground triangles

    bool empty() const { return triangles.empty(); }

    static NavGeometry Collect(const NavMeshBuildSettings& settings);
    // Boxes around everything that differs between two collections (colliders switched on or off,
    // moved or resized).
    static std::vector<Bounds> Changes(const NavGeometry& before, const NavGeometry& after);
};

} // namespace engine
