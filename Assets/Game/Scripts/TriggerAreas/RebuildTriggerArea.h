#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaOnHoldState.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaRebuildingState.h"
#include "Assets/Game/Scripts/TriggerAreas/CommanderPresence.h"

namespace Assets::Game::Scripts::TriggerAreas {

// The rebuild pad's volume: the commander standing inside moves its states on.
class RebuildTriggerArea : public engine::Behaviour {
public:
    engine::Ref<States::RebuildArea::RebuildAreaOnHoldState> rebuildAreaOnHoldState;
    engine::Ref<States::RebuildArea::RebuildAreaRebuildingState> rebuildAreaRebuildingState;
    engine::LayerMask playerLayerMask; // held for the scene; the commander is recognised by layer

    void OnTriggerStay(engine::Collider& other) override { MarkStaying(other, *rebuildAreaOnHoldState); }
    void OnTriggerExit(engine::Collider& other) override {
        MarkLeaving(other, *rebuildAreaOnHoldState, *rebuildAreaRebuildingState);
    }
};

} // namespace Assets::Game::Scripts::TriggerAreas
