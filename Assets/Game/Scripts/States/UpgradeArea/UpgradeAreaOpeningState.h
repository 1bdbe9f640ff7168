#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaReferences.h"

namespace Assets::Game::Scripts::States::UpgradeArea {

// Fills the bar while the commander stands still; a full second opens the panel. Steering freezes
// everything, the flag check included. NextStates[0]: waiting, NextStates[1]: opened.
class UpgradeAreaOpeningState : public StateBase {
public:
    static constexpr float kOpenSeconds = 1.0f;

    engine::Ref<UpgradeArea::UpgradeAreaReferences> UpgradeAreaReferences;
    bool GoOnHoldState = false; // set by the trigger when the commander leaves
    bool GoNextState = false;   // set once the second is full

    void OnEnter() override {}
    void Execute() override;
    void OnExit() override;
    // Leaving wins over opening when both happen in one frame.
    void CheckNextStateConditions() override;
    void UpgradeMenuOpening();
};

} // namespace Assets::Game::Scripts::States::UpgradeArea
