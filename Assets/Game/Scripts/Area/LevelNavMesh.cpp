/*
 * Builds the navigation mesh from BuildSettings on Start and clears it on OnDestroy.
 */
#include "Assets/Game/Scripts/Area/LevelNavMesh.h"

#include "engine/nav/NavMesh.h"

namespace Assets::Game::Scripts::Area {

void LevelNavMesh::Start() {
    engine::NavMesh::Build(BuildSettings);
}

void LevelNavMesh::OnDestroy() {
    engine::NavMesh::Clear();
}

} // namespace Assets::Game::Scripts::Area
