/*
 * A waiting state that polls its condition from Execute every frame. Leaving clears GoNextState,
 * so after coming back the flag must be set again before the area can move on.
 */
#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaReferences.h"

namespace Assets::Game::Scripts::States::ConverterArea {

// Waits for the commander to stand inside with medals.
class ConverterAreaOnHoldState : public StateBase {
public:
    engine::Ref<ConverterAreaReferences> converterAreaReferences;
    bool GoNextState = false;

    void OnEnter() override {}
    void Execute() override { CheckNextStateConditions(); }
    void OnExit() override { GoNextState = false; }
    void CheckNextStateConditions() override;
};

} // namespace Assets::Game::Scripts::States::ConverterArea
