#pragma once

#include "engine/scene/Behaviour.h"

// Runs a periodic clean-up check from the scene's start; the check itself has nothing to remove yet.
class ObjectDeleter : public engine::Behaviour {
public:
    static constexpr float kFirstCheck = 10.0f; // seconds, scaled
    static constexpr float kCheckInterval = 2.0f;

    void Start() override;
    void ObjectDeleteControl() {}
};
