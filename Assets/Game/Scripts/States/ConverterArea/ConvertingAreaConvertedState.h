#pragma once

#include "Assets/Game/Scripts/StateBase.h"

namespace Assets::Game::Scripts::States::ConverterArea {

// The frame after a medal left the pack: on to the next medal, or back to waiting when the pack
// is empty (the first time during the tutorial, its third part starts).
class ConvertingAreaConvertedState : public StateBase {
public:
    bool GoOnHoldState = false;
    bool GoConvertingState = false;

    void OnEnter() override {}
    void Execute() override;
    void OnExit() override {}
    void CheckNextStateConditions() override;
};

} // namespace Assets::Game::Scripts::States::ConverterArea
