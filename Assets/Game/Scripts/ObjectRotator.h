#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

// Spins its object about one of its own axes.
class ObjectRotator : public engine::Behaviour {
public:
    enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2 };

    Axis _axis = Axis::Y;
    float Speed = 0.0f; // degrees per second, scaled

    void Update() override;
};
