#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Sequence.h"

// A pointer over the recruit area bobbing up to local height kTopHeight and back, for as long as
// it exists. Disabling it leaves the endless bob running.
class RecruitSoldiersIndicator : public engine::Behaviour {
public:
    static constexpr float kTopHeight = 0.75f;
    static constexpr float kStepSeconds = 1.0f;
    static constexpr float kStartDelay = 0.35f;

    engine::Sequence myTween;
    engine::Vector3 initialLocalPosition;

    void Start() override;
    void OnDisable() override;
};
