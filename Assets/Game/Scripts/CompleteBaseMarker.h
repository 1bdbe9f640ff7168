#pragma once

#include "engine/scene/Behaviour.h"

// A pop when a base-complete marker appears.
class CompleteBaseMarker : public engine::Behaviour {
public:
    void Start() override;
};
