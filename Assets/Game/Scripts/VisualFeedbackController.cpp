/*
 * Formats a reward amount and spawns a copy of the template with that text, using the camera
 * parent's rotation. Start has to resolve cameraParent before either spawn method is used, because
 * Spawn dereferences it.
 */
#include "Assets/Game/Scripts/VisualFeedbackController.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/LayerTagManager.h"
#include "Assets/Game/Scripts/Required.h"

VisualFeedbackController* VisualFeedbackController::Instance() {
    // A search that finds nothing leaves the cache empty, so the next call searches again.
    if (!instance) {
        instance = engine::FindObjectOfType<VisualFeedbackController>();
    }
    return instance.get();
}

void VisualFeedbackController::SpawnRewardMoney(int rewardAmount, const engine::Vector3& spawnPos) {
    Spawn("+" + std::to_string(rewardAmount) + "$", spawnPos);
}

void VisualFeedbackController::SpawnRewardHealth(int rewardAmount, const engine::Vector3& spawnPos) {
    Spawn("+" + std::to_string(rewardAmount), spawnPos);
}

void VisualFeedbackController::Start() {
    const std::string& tag = Assets::Game::Scripts::Managers::LayerTagManager::Instance().CameraParent();
    cameraParent = Required(engine::GameObject::FindWithTag(tag), "object tagged CameraParent").transform();
}

void VisualFeedbackController::Spawn(const std::string& text, const engine::Vector3& spawnPos) {
    // The rotation is read once, at the moment of spawning; Spawn does not turn the text
    // afterwards.
    RewardMoneyFeedback* copy = engine::Instantiate(*RewardMoneyTemplate, spawnPos, cameraParent->rotation());
    copy->rewardText->SetText(text);
}
