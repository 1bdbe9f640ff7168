#pragma once

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Game::Scripts::Area {

// Builds the navigation mesh of the level it sits on when that level starts (only the played
// level is switched on) and drops it with the level. Locked tiles' blockers are obstacles, so
// their ground joins the mesh when the owner is activated.
class LevelNavMesh : public engine::Behaviour {
public:
    engine::NavMeshBuildSettings BuildSettings;

    void Start() override;
    void OnDestroy() override;
};

} // namespace Assets::Game::Scripts::Area
