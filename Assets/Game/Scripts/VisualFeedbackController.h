#pragma once

#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/RewardMoneyFeedback.h"

// Spawns floating reward texts in the world, turned like the camera rig so they face the player.
// One per level scene, found on first use.
class VisualFeedbackController : public engine::Behaviour {
public:
    static inline engine::Ref<VisualFeedbackController> instance;

    engine::Ref<RewardMoneyFeedback> RewardMoneyTemplate;
    engine::Ref<engine::Transform> cameraParent;

    // The cached one, or the scene's first one (then cached); null when there is none.
    static VisualFeedbackController* Instance();

    // "+<amount>$" at spawnPos (world units), without a parent.
    void SpawnRewardMoney(int rewardAmount, const engine::Vector3& spawnPos);
    // "+<amount>" at spawnPos (world units), without a parent.
    void SpawnRewardHealth(int rewardAmount, const engine::Vector3& spawnPos);

    // Fails without an object tagged "CameraParent".
    void Start() override;

private:
    void Spawn(const std::string& text, const engine::Vector3& spawnPos);
};
