#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Sequence.h"

// A world arrow bobbing between where it was shown and targetLocalPosition (local units) while
// it is active. Hiding it stops the bob and puts it back, so showing it again starts clean.
class ArrowSequence : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 1.0f;

    engine::Vector3 initialLocalPosition;
    engine::Vector3 targetLocalPosition;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence _bob;
};
