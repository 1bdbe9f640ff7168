#pragma once

#include <cstdint>

// Behaviour state of the soldier-like characters.
enum class HumanState : std::uint8_t {
    None = 0,
    Idle = 1,
    Running = 2,
    Fighting = 3,
    Die = 4,
    RunAndFight = 5,
};
