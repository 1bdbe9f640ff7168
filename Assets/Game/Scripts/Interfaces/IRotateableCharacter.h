#pragma once

#include "engine/core/Vector3.h"

namespace Assets::Game::Scripts::Interfaces {

// A character that turns towards a world direction; isTweened reads direction as Euler angles.
class IRotateableCharacter {
public:
    virtual ~IRotateableCharacter() = default;
    virtual void Rotate(engine::Vector3 direction, bool isTweened) = 0;
};

} // namespace Assets::Game::Scripts::Interfaces
