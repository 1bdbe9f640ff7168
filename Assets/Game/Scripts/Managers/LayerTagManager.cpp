/*
 * Keeps the single shared LayerTagManager as a function-local static, constructed once even when
 * first calls coincide.
 */
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"

namespace Assets::Game::Scripts::Managers {

LayerTagManager& LayerTagManager::Instance() {
    static LayerTagManager instance;
    return instance;
}

} // namespace Assets::Game::Scripts::Managers
