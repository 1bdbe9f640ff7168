#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitAreaReferences.h"

namespace Assets::Game::Scripts::States::RecruitArea {

// A paid soldier joins the end of the chain while the tent shakes; lasts one frame.
class RecruitBoughtState : public StateBase {
public:
    static constexpr float kShakeSeconds = 0.25f;
    static constexpr float kShakeStrength = 0.5f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;

    engine::Ref<RecruitAreaReferences> recruitAreaReferences;
    // A floating "+1" shown over the tent for each soldier; optional.
    engine::Ref<engine::GameObject> BoughtFeedbackTemplate;
    engine::Ref<engine::Transform> BoughtFeedbackParent;

    void OnEnter() override { Bought(); }
    void Execute() override { ChangeState(0); }
    void OnExit() override {}
    void CheckNextStateConditions() override {}

    void Bought();
};

} // namespace Assets::Game::Scripts::States::RecruitArea
