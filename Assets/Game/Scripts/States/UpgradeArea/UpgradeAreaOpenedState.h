#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaReferences.h"

namespace Assets::Game::Scripts::States::UpgradeArea {

// The panel is showing; once it is closed (by any path) the area waits again. Leaving the volume
// does not close it. NextStates[0]: waiting.
class UpgradeAreaOpenedState : public StateBase {
public:
    engine::Ref<UpgradeArea::UpgradeAreaReferences> UpgradeAreaReferences;
    bool GoOnHoldState = false;

    // Shows the panel.
    void OnEnter() override;
    void Execute() override;
    void OnExit() override;
    void CheckNextStateConditions() override;
    // The open panel needs nothing from the area.
    void Opened() {}
};

} // namespace Assets::Game::Scripts::States::UpgradeArea
