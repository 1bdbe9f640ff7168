#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaReferences.h"

namespace Assets::Game::Scripts::States::UpgradeArea {

// Waiting for the commander to walk in; the area's first state (key 1). NextStates[0]: opening.
class UpgradeAreaOnHoldState : public StateBase {
public:
    engine::Ref<UpgradeArea::UpgradeAreaReferences> UpgradeAreaReferences;
    bool GoNextState = false; // set by the trigger on the commander's entry

    // Empties the bar.
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;
    void CheckNextStateConditions() override;
};

} // namespace Assets::Game::Scripts::States::UpgradeArea
