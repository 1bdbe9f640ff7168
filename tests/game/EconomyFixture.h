#pragma once

#include <string>
#include <vector>

#include "engine/platform/LogHaptics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "Assets/Game/Scripts/Capturable/StarMedalMoney.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"
#include "Assets/Game/Scripts/MedalType.h"
#include "Assets/Game/Scripts/Upgrade/PlayerCarryCapacityUpgrade.h"

#include "tests/game/SquadFixture.h"

namespace game_tests {

// The squad level plus the economy: a main camera, a HUD money icon, pools of money images, money
// objects and the three medal kinds, a carry-capacity upgrade and a money manager whose Start has
// run. Medals weigh 1 / 2 / 3 units and are worth 5 / 10 / 25 (bronze / silver / gold).
class EconomyFixture : public SquadFixture {
protected:
    using MoneyManager = Assets::Game::Scripts::Managers::MoneyManager;
    using Medal = Assets::Game::Scripts::Capturable::StarMedalMoney;

    void SetUp() override;
    void TearDown() override;

    void MakeEconomy(float carryCapacity = 10.0f);
    // A medal of that kind taken from its pool, as the spawner would.
    Medal* TakeMedal(MedalType type) const;
    // Copies waiting in the pool under `key`.
    std::size_t Stored(const std::string& key) const;

    engine::LogHaptics* haptics = nullptr;
    Assets::Game::Scripts::Managers::ObjectPooling* pool = nullptr;
    Assets::Game::Scripts::Upgrade::PlayerCarryCapacityUpgrade* carry = nullptr;
    MoneyManager* money = nullptr;
    engine::RectTransform* icon = nullptr;
    engine::GameObject* area = nullptr;
    std::vector<float> announced; // every MoneyAmountChanged argument, in order
};

} // namespace game_tests
