#pragma once

#include <cstdint>

// The state of the running level; the single argument of the game-state event.
enum class GameState : std::int32_t {
    MainMenu = 0,
    Gameplay = 1,
    LevelComplete = 2,
    LevelFail = 3,
    Pause = 4,
    Recruit = 5,
};
