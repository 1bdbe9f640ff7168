#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaReferences.h"

namespace Assets::Game::Scripts::States::RebuildArea {

// The pad waiting for the commander, price label and trigger shown; the first wait sets the price.
class RebuildAreaOnHoldState : public StateBase {
public:
    engine::Ref<RebuildAreaReferences> _rebuildAreaReferences;
    bool GoNextState = false;
    bool IsFirstOnEnter = false;

    void OnEnter() override;
    void Execute() override { CheckNextStateConditions(); }
    void OnExit() override {}
    void CheckNextStateConditions() override;
};

} // namespace Assets::Game::Scripts::States::RebuildArea
