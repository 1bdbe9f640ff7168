#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Capturable/CapturableItemBase.h"
#include "Assets/Game/Scripts/Capturable/Health.h"

namespace Assets::Game::Scripts::Zone::PlayerBase {

// Replaces each fallen defender of a base the player holds, once, on the next physics step.
class PlayerBaseController : public engine::Behaviour {
public:
    engine::Ref<Capturable::CapturableItemBase> _capturableItem;
    engine::Ref<engine::GameObject> _spawnPosition;
    engine::Ref<engine::GameObject> SoldierTemplate;
    std::vector<engine::Ref<Capturable::CapturableItemBase>> AttachedBases; // kept for the scene
    std::vector<engine::Ref<Capturable::Health>> SpawnedSoldiers;

    void CheckSoldiers();
    engine::GameObject* SpawnSoldier();
    void CheckNearbyBasesSoldiers();

    void Awake() override;
    void FixedUpdate() override;
};

} // namespace Assets::Game::Scripts::Zone::PlayerBase
