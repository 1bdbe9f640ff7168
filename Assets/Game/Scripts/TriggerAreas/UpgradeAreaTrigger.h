#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/StateManager.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOnHoldState.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOpeningState.h"

namespace Assets::Game::Scripts::TriggerAreas {

// The upgrade area's volume: the commander walking in starts the opening, walking out cancels it.
// Soldiers share the commander's layer, so only the commander's own colliders count; otherwise a
// soldier trailing out of the volume would cancel his opening.
class UpgradeAreaTrigger : public engine::Behaviour {
public:
    engine::Ref<States::UpgradeArea::UpgradeAreaOnHoldState> _upgradeAreaOnHoldState;
    engine::Ref<States::UpgradeArea::UpgradeAreaOpeningState> _upgradeAreaOpeningState;
    engine::Ref<::StateManager> StateManager;

    void OnTriggerEnter(engine::Collider& other) override;
    // An open panel stays open.
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Assets::Game::Scripts::TriggerAreas
