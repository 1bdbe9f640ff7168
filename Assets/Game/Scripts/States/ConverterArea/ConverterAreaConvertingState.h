#pragma once

#include "engine/scene/Ref.h"
#include "engine/time/Coroutine.h"

#include "Assets/Game/Scripts/MedalTypes.h"
#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaReferences.h"

namespace Assets::Game::Scripts::States::ConverterArea {

// Takes one medal out of the commander's pack, most valuable kind first; its worth is paid when
// it reaches the area, while a burst of money images flies to the money icon.
class ConverterAreaConvertingState : public StateBase {
public:
    static constexpr float kBurstDelay = 0.25f;

    engine::Ref<ConverterAreaReferences> converterAreaReferences;
    bool GoOnHoldState = false;
    bool GoNextState = false;
    float _buytimer = 0.1f;
    float _buytimerBase = 0.25f;
    float _buytimerAccel = 0.05f;

    void OnEnter() override;
    void Execute() override;
    void OnExit() override { GoNextState = false; }
    void CheckNextStateConditions() override;

    void GetMoneyFromPlayer();
    void GetMedal();
    void MedalConverting(MedalTypes medalType);
    void SaveData() {}

private:
    engine::Coroutine MedalConverted(MedalTypes medalType);
};

} // namespace Assets::Game::Scripts::States::ConverterArea
