#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/States/RecruitArea/RecruitBuyingState.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitOnHoldState.h"
#include "Assets/Game/Scripts/TriggerAreas/CommanderPresence.h"

namespace Assets::Game::Scripts::TriggerAreas {

// The recruit tent's volume: the commander standing inside moves its states on.
class RecruitAreaTrigger : public engine::Behaviour {
public:
    engine::Ref<States::RecruitArea::RecruitOnHoldState> recruitOnHoldState;
    engine::Ref<States::RecruitArea::RecruitBuyingState> recruitBuyingState;
    engine::LayerMask playerLayerMask; // held for the scene; the commander is recognised by layer

    void OnTriggerStay(engine::Collider& other) override { MarkStaying(other, *recruitOnHoldState); }
    void OnTriggerExit(engine::Collider& other) override {
        MarkLeaving(other, *recruitOnHoldState, *recruitBuyingState);
    }
};

} // namespace Assets::Game::Scripts::TriggerAreas
