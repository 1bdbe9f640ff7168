/*
 * Builds a table from state value to maker function on first use, then makes a fresh object for
 * each lookup that finds an entry. A class supplies its own key through MyState, so a new state
 * class needs an include and an entry in the list below.
 */
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateFactory.h"

#include <stdexcept>
#include <vector>

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateLevelComplete.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateLevelFail.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateMainMenu.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStatePlaying.h"

namespace Zelkor::GameStatesFactory {

namespace {

// Returns the object as a base pointer so that the state classes share one Maker signature.
template <class T> std::unique_ptr<GameState> Make() {
    return std::make_unique<T>();
}

} // namespace

std::unique_ptr<GameState> GameStateFactory::GetGameState(GameStates state) {
    InitializeFactory();
    const auto found = _gameStateDict->find(state);
    return found != _gameStateDict->end() ? found->second() : nullptr;
}

// Every concrete state class, keyed by the state a throw-away object of it reports.
void GameStateFactory::InitializeFactory() {
    if (_isInitialized()) {
        return;
    }
    const std::vector<Maker> classes = {&Make<GameStateMainMenu>, &Make<GameStatePlaying>,
                                        &Make<GameStateLevelComplete>, &Make<GameStateLevelFail>};
    // Filled locally and published at the end, so a throw leaves the factory uninitialized and the
    // next call builds it again.
    std::map<GameStates, Maker> table;
    for (const Maker& make : classes) {
        // emplace refuses a key already present: two classes both reporting PLAYING stop here
        // instead of one hiding the other.
        if (!table.emplace(make()->MyState(), make).second) {
            throw std::logic_error("two game state classes report the same state");
        }
    }
    _gameStateDict = std::move(table);
}

} // namespace Zelkor::GameStatesFactory
