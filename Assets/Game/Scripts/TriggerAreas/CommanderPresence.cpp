/*
 * Tests the cheap layer condition first, then compares the collider with the current commander
 * through the transform tree and the attached rigidbody.
 */
#include "Assets/Game/Scripts/TriggerAreas/CommanderPresence.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"

namespace Assets::Game::Scripts::TriggerAreas {

bool IsCommander(const engine::Collider& other) {
    using Humans::Player::Commander::PlayerCommanderController;
    const engine::GameObject* object = other.gameObject();
    // The layer is read from the collider's own object, so a child of the commander on another
    // layer does not count.
    if (object->layer() != Managers::LayerTagManager::Instance().PlayerLayerIndex()) {
        return false;
    }
    const PlayerCommanderController* commander = PlayerCommanderController::Instance.get();
    // With no commander present, nothing counts as him.
    if (commander == nullptr) {
        return false;
    }
    // A collider on a child counts when it is part of his body.
    const engine::Rigidbody* attached = other.attachedRigidbody();
    const engine::Transform* body = object->transform();
    // The rigidbody test also covers a collider whose body is the commander's.
    return body == commander->transform() || body->IsChildOf(commander->transform()) ||
           (attached != nullptr && attached->gameObject() == commander->gameObject());
}

} // namespace Assets::Game::Scripts::TriggerAreas
