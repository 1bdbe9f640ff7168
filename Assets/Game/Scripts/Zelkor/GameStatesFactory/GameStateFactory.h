#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Zelkor::GameStatesFactory {

class GameState;

// Makes state objects by their state value from a table built once per process.
class GameStateFactory {
public:
    enum class GameStates : std::uint8_t {
        MAIN_MENU = 0,
        PLAYING = 1,
        LEVEL_COMPLETE = 2,
        LEVEL_FAIL = 3,
        FINAL_MOMENTUM = 4,
    };

    // A new object on every call; null for a state without a class (FINAL_MOMENTUM).
    static std::unique_ptr<GameState> GetGameState(GameStates state);
    static bool _isInitialized() { return _gameStateDict.has_value(); }

private:
    using Maker = std::function<std::unique_ptr<GameState>()>;

    static void InitializeFactory();

    static inline std::optional<std::map<GameStates, Maker>> _gameStateDict;
};

} // namespace Zelkor::GameStatesFactory
