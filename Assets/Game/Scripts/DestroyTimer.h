#pragma once

#include "engine/scene/Behaviour.h"

// Removes its own object a fixed time after the scene starts.
class DestroyTimer : public engine::Behaviour {
public:
    static constexpr float kLifetime = 1.0f; // seconds, scaled

    void Start() override;
};
