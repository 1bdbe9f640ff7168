/*
 * Holds the projectile base's default coroutine.
 */
#include "Assets/Game/Scripts/Fighting/AmmoBase.h"

namespace Assets::Game::Scripts::Fighting {

engine::Coroutine AmmoBase::TouchAndDestroyIEnum() {
    // Without a co_await this would be an ordinary function with no return value.
    co_await engine::NextFrame{};
}

} // namespace Assets::Game::Scripts::Fighting
