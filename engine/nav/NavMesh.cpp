/*
 * Passes each static call on to the one NavWorld instance, which does the work. Instance can
 * return null, so each call has an answer for that case: builds and queries report false,
 * tileCount gives 0 and Clear does nothing. Callers need no check of their own.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavWorld.h"

namespace engine {

bool NavMesh::Build(const NavMeshBuildSettings& settings) {
    NavWorld* world = NavWorld::Instance();
    return world != nullptr && world->Build(settings);
}

bool NavMesh::Rebuild() {
    NavWorld* world = NavWorld::Instance();
    return world != nullptr && world->Rebuild();
}

void NavMesh::Clear() {
    if (NavWorld* world = NavWorld::Instance()) {
        world->Clear();
    }
}

bool NavMesh::hasMesh() {
    const NavWorld* world = NavWorld::Instance();
    return world != nullptr && world->hasMesh();
}

int NavMesh::tileCount() {
    const NavWorld* world = NavWorld::Instance();
    return world != nullptr ? world->tileCount() : 0;
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    const NavWorld* world = NavWorld::Instance();
    if (world == nullptr) {
        // The caller's hit is reset so that an older result is not taken for this one.
        hit = NavMeshHit();
        return false;
    }
    return world->SamplePosition(source, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    const NavWorld* world = NavWorld::Instance();
    if (world == nullptr) {
        path = NavMeshPath();
        return false;
    }
    return world->CalculatePath(source, target, areaMask, path);
}

} // namespace engine
