#pragma once

namespace Assets::Game::Scripts::Interfaces {

// A character that reacts to its death and then sinks out of sight.
class IDieable {
public:
    virtual ~IDieable() = default;
    virtual void Die() = 0;
    virtual void DisappearAfterDie() = 0;
};

} // namespace Assets::Game::Scripts::Interfaces
