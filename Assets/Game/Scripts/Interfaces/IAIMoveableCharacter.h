#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Assets::Game::Scripts::Zone {
class ZoneController;
} // namespace Assets::Game::Scripts::Zone

namespace Assets::Game::Scripts::Interfaces {

// A character that is given where to go: a navigation point, a base to walk to, or a body to
// follow. Implementers that cannot take an order raise engine::NotImplementedError.
class IAIMoveableCharacter {
public:
    virtual ~IAIMoveableCharacter() = default;
    virtual void MoveWithNavmesh(engine::Vector3 targetPosition) = 0;
    virtual void SetDestinationBase(Zone::ZoneController* destinationBase) = 0;
    virtual void SetFollowingBody(engine::Rigidbody* followingRb) = 0;
};

} // namespace Assets::Game::Scripts::Interfaces
