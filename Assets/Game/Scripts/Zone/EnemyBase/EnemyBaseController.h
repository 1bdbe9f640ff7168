#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/TweenHandle.h"

#include "Assets/Game/Scripts/Capturable/CapturableItemBase.h"
#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"

namespace Assets::Game::Scripts::Zone::EnemyBase {

// Keeps an enemy base's posts manned: from 10 s after it starts and then every
// EnemyBaseSoldierSpawnTime seconds (game time) it replaces its own fallen soldiers and sends
// soldiers to the empty posts of the outposts it supplies, 0.5 s apart; the first one sent to a
// wrecked outpost carries the flag that rebuilds it. Sits inside the base's engagement set, whose
// posts match SpawnedSoldiers by index.
class EnemyBaseController : public engine::Behaviour {
public:
    static constexpr float kFirstCheckDelay = 10.0f;
    static constexpr float kSupplyInterval = 0.5f;
    static constexpr float kShakeSeconds = 0.25f;
    static constexpr float kShakeStrength = 0.5f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;

    engine::Ref<Capturable::CapturableZone> _capturableZone;
    engine::Ref<Capturable::CapturableItemBase> _capturableItem;
    engine::Ref<engine::GameObject> _spawnPosition;
    engine::Ref<engine::GameObject> SoldierTemplate;
    std::vector<engine::Ref<Capturable::Health>> SpawnedSoldiers;

    void InvokeCheckSoldiers();
    void InvokeCheckNearbyBasesSoldiers();
    engine::GameObject* SpawnSoldier();
    // True for an empty post or a dead soldier.
    static bool IsHumanNullOrAlive(const engine::Ref<engine::GameObject>& soldier);
    static void MoveableCharacterOrders(ZoneEngagementItems& set, std::size_t post,
                                        engine::GameObject& soldier);
    static void ToggleFlagConditions(Capturable::CapturableZone& outpost, std::size_t post,
                                     engine::GameObject& soldier);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Coroutine CheckNearbyBasesSoldiers();
    ZoneEngagementItems& OwnEngagementItems() const;
    void Paint(engine::GameObject& soldier) const;

    engine::TweenHandle _shake;
};

} // namespace Assets::Game::Scripts::Zone::EnemyBase
