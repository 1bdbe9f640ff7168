/*
 * Holds the single GameManager as a function-local static, which C++ initialises once even when
 * several threads call.
 */
#include "Assets/Game/Scripts/Managers/GameManager.h"

namespace Assets::Game::Scripts::Managers {

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}

} // namespace Assets::Game::Scripts::Managers
