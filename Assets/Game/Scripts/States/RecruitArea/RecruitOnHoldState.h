#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitAreaReferences.h"

namespace Assets::Game::Scripts::States::RecruitArea {

// The tent waiting for the commander; the first wait sets the price.
class RecruitOnHoldState : public StateBase {
public:
    engine::Ref<RecruitAreaReferences> recruitAreaReferences;
    bool GoNextState = false;
    bool IsFirstOnEnter = false;

    void OnEnter() override;
    void Execute() override { CheckNextStateConditions(); }
    void OnExit() override { GoNextState = false; }
    void CheckNextStateConditions() override;
};

} // namespace Assets::Game::Scripts::States::RecruitArea
