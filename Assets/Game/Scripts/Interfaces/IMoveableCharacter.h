#pragma once

namespace Assets::Game::Scripts::Interfaces {

// A character that moves itself one physics step at a time.
class IMoveableCharacter {
public:
    virtual ~IMoveableCharacter() = default;
    virtual void Move() = 0;
};

} // namespace Assets::Game::Scripts::Interfaces
