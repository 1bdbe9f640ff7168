/*
 * Takes medals one at a time from the object pool and starts each on its drop animation towards a
 * random spot. SpawnMedals only starts a coroutine, which does the waiting, so overlapping calls
 * each keep their own count and pace.
 */
#include "Assets/Game/Scripts/Capturable/StarMedalController.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Vector2.h"

#include "Assets/Game/Scripts/Capturable/StarMedalMoney.h"
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"

namespace Assets::Game::Scripts::Capturable {

void StarMedalController::SpawnMedals(MedalType medalType, std::int32_t value) {
    StartCoroutine(SpawnMedalsRoutine(medalType, value));
}

engine::Coroutine StarMedalController::SpawnMedalsRoutine(MedalType medalType, std::int32_t value) {
    co_await engine::WaitForSeconds{static_cast<float>(WaitForMedalSpawn)};
    const std::string key(ToString(medalType));
    // A value of 0 or less spawns nothing.
    for (std::int32_t i = 0; i < value; ++i) {
        engine::GameObject* medal = Managers::ObjectPooling::Instance->GetObjectFromPool(key);
        if (medal == nullptr) {
            co_return;
        }
        // Parented and zeroed before the animation starts, because its moves are local and so
        // measured from this spawner.
        medal->transform()->SetParent(transform(), false);
        medal->transform()->SetLocalPosition(engine::Vector3::zero());
        // A multiplier of 5 keeps the landing point within 5 local units.
        const engine::Vector2 offset = engine::Random::insideUnitCircle() * RandomOffsetMultiplier;
        const float height = engine::Random::Range(0, 2) == 0 ? kRaisedHeight : 0.0f;
        // A copy without the medal component just stays at the spawner.
        if (auto* money = medal->GetComponent<StarMedalMoney>()) {
            money->MedalAppearSequence(offset, height);
        }
        co_await engine::WaitForSeconds{kSpawnInterval};
    }
}

} // namespace Assets::Game::Scripts::Capturable
