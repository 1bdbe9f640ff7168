#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaConvertingState.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaOnHoldState.h"
#include "Assets/Game/Scripts/TriggerAreas/CommanderPresence.h"

namespace Assets::Game::Scripts::TriggerAreas {

// The converter's volume: the commander standing inside moves its states on.
class ConverterAreaTrigger : public engine::Behaviour {
public:
    engine::Ref<States::ConverterArea::ConverterAreaOnHoldState> converterAreaOnHoldState;
    engine::Ref<States::ConverterArea::ConverterAreaConvertingState> converterAreaConvertingState;
    engine::LayerMask playerLayerMask; // held for the scene; the commander is recognised by layer

    void OnTriggerStay(engine::Collider& other) override { MarkStaying(other, *converterAreaOnHoldState); }
    void OnTriggerExit(engine::Collider& other) override {
        MarkLeaving(other, *converterAreaOnHoldState, *converterAreaConvertingState);
    }
};

} // namespace Assets::Game::Scripts::TriggerAreas
