#pragma once

#include "engine/scene/Behaviour.h"

// Keeps its object's world x within a range.
class PositionClamper : public engine::Behaviour {
public:
    float min = 0.0f;
    float max = 0.0f;

    void Update() override;
};
