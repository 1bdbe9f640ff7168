#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaReferences.h"

namespace Assets::Game::Scripts::States::RebuildArea {

// The paid zone stands again as the player's; the area stays complete for good.
class RebuildAreaCompleteState : public StateBase {
public:
    engine::Ref<RebuildAreaReferences> _rebuildAreaReferences;

    void OnEnter() override;
    void Execute() override {}
    void OnExit() override {}
    void CheckNextStateConditions() override {}
};

} // namespace Assets::Game::Scripts::States::RebuildArea
