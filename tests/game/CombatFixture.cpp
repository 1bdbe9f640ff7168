#include "tests/game/CombatFixture.h"

#include "Assets/Game/Scripts/CombatRegistration.h"

namespace game_tests {

using Assets::Game::Scripts::Managers::ObjectPooling;

void CombatFixture::SetUp() {
    GameFixture::SetUp();
    RegisterCombatTypes();
}

ObjectPooling*
CombatFixture::MakePool(std::initializer_list<std::pair<std::string, engine::GameObject*>> kinds, int count,
                        int refill) {
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<ObjectPooling>();
    for (const auto& [key, objectTemplate] : kinds) {
        pool->poolLists.push_back({key, objectTemplate, count, {}});
    }
    pool->StartCount = refill;
    Frames(1);
    return pool;
}

} // namespace game_tests
