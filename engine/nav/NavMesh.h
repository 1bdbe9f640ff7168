#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// The navigation mesh of the running level, built from its colliders. One at a time.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // Builds from the live colliders of the running scenes (see NavMeshBuildSettings); agents
    // already enabled are placed on it. False when nothing walkable was found (the mesh is empty).
    static bool Build(const NavMeshBuildSettings& settings);
    // Brings the mesh up to date with the colliders using the last settings, rebuilding only the
    // tiles around what changed. Happens by itself when a solid collider on the walkable or
    // obstacle layers is switched on or off; call it after moving one.
    static bool Rebuild();
    // Drops the mesh; agents leave it.
    static void Clear();
    static bool hasMesh();
    // Tiles holding polygons (diagnostics).
    static int tileCount();

    // The mesh point nearest to source within maxDistance (infinity: any distance). False, with
    // hit.hit false, when there is none.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                               int areaMask = AllAreas);
    // A path from near source (the mesh within a few agent radii) to the mesh point nearest to
    // target; partial when target cannot be reached. False when there is no path at all.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
};

} // namespace engine
