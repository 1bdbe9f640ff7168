#pragma once

namespace Assets::Game::Scripts::Interfaces {

// A character whose body is held still for a moment after a contact, then freed to slide again.
class ICompleteCollision {
public:
    virtual ~ICompleteCollision() = default;
    virtual void FreezeAndUnfreezeRb() = 0;
};

} // namespace Assets::Game::Scripts::Interfaces
