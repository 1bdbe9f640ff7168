/*
 * Turns physics queries and contacts into calls on the character's fighter, its squad and the
 * capacity label. Awake has to find the fighter first, because every Update hands it the Health of
 * a living enemy, or null when there is none in reach. Body contacts go through
 * CollisionWithManPoints to the squad's CaptureController. Trigger contacts lead to a medal's load
 * test on entry and, on exit, clear the target and raise FreezeAllEvent.
 */
#include "Assets/Game/Scripts/Humans/Player/PlayerManCollision.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Humans/CaptureController.h"
#include "Assets/Game/Scripts/Humans/Player/MedalCarryCheck.h"
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"
#include "Assets/Game/Scripts/UI/PlayerCanvas.h"

namespace Assets::Game::Scripts::Humans::Player {

using Managers::LayerTagManager;

std::vector<engine::Collider*> PlayerManCollision::GetCollidedEnemies() const {
    return engine::Physics::OverlapSphere(transform()->position(), _fightingDistance, EnemyLayerMask);
}

std::vector<engine::Collider*>
PlayerManCollision::GetCollidedAliveEnemies(const std::vector<engine::Collider*>& colliders) {
    std::vector<engine::Collider*> alive;
    for (engine::Collider* collider : colliders) {
        const auto* health = collider->gameObject()->GetComponent<Capturable::Health>();
        // The null test has to come first, since an overlapped collider need not carry a Health.
        // The search through the result drops a collider listed twice and keeps the order of the
        // rest.
        if (health != nullptr && health->IsAlive() && std::ranges::find(alive, collider) == alive.end()) {
            alive.push_back(collider);
        }
    }
    return alive;
}

void PlayerManCollision::SetTarget(const std::vector<engine::Collider*>& colliders) {
    // Nothing here sorts the list by distance, so the front is the first living enemy the overlap
    // reported, not necessarily the nearest.
    _fightingTarget->SetTarget(
        colliders.empty() ? nullptr : colliders.front()->gameObject()->GetComponent<Capturable::Health>());
}

void PlayerManCollision::CollisionWithManPoints(const engine::Collision& contact) {
    if (contact.gameObject == nullptr) {
        return;
    }
    const LayerTagManager& layers = LayerTagManager::Instance();
    const int layer = contact.gameObject->layer();
    if (layer != layers.ManPointLayerIndex() && layer != layers.PlayerLayerIndex()) {
        return;
    }
    // A character outside any squad (a base defender) closes no ring.
    if (!_groupMember || !_groupMember->AttachedGroup) {
        return;
    }
    // A man point is a collider of the soldier's body, so the member is found on the body's object.
    auto* other = contact.transform->gameObject()->GetComponent<GroupMember>();
    if (other == nullptr) {
        return;
    }
    // The lookup goes to this character's own squad, and CaptureControl gets its own member first
    // and the touched one second.
    auto* capture = _groupMember->AttachedGroup->gameObject()->GetComponent<CaptureController>();
    if (capture == nullptr) {
        throw engine::MissingReferenceError("the squad's object has no CaptureController");
    }
    capture->CaptureControl(_groupMember.get(), other);
}

void PlayerManCollision::TriggerExitTriggerFromEnemyBase(const engine::Collider& other) {
    if (other.gameObject()->layer() != LayerTagManager::Instance().EnvironmentLayerIndex()) {
        return;
    }
    // Update makes a new offer on the next frame, so a living enemy still within _fightingDistance
    // can become the target again at once.
    _fightingTarget->SetTarget(nullptr);
    FreezeAllEvent.Invoke();
}

void PlayerManCollision::Awake() {
    _groupMember = GetComponent<GroupMember>();
    _fightingTarget = GetComponent<Interfaces::IFightingTarget>();
}

void PlayerManCollision::Update() {
    SetTarget(GetCollidedAliveEnemies(GetCollidedEnemies()));
}

void PlayerManCollision::OnCollisionEnter(const engine::Collision& collision) {
    CollisionWithManPoints(collision);
}

void PlayerManCollision::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->layer() != LayerTagManager::Instance().CollectableLayerIndex()) {
        return;
    }
    if (auto* medal = other.gameObject()->GetComponent<Capturable::StarMedalMoney>()) {
        PickUpMedal(*medal);
    }
}

void PlayerManCollision::OnTriggerExit(engine::Collider& other) {
    TriggerExitTriggerFromEnemyBase(other);
}

void PlayerManCollision::PickUpMedal(Capturable::StarMedalMoney& medal) {
    const MedalCarryCheck::Result result = MedalCarryCheck::TryPickUp(medal);
    if (result.outcome == MedalCarryCheck::Outcome::Ignored) {
        return;
    }
    UI::PlayerCanvas& canvas = *UI::PlayerCanvas::Instance;
    // The two blocks overlap on purpose: Taken runs only the first, Refused only the second,
    // TakenAndFull both. With a capacity of 10, a take that brings the load to 10 writes "10",
    // turns the full text off and then on again, so the blocks must stay in this order.
    if (result.outcome != MedalCarryCheck::Outcome::Refused) {
        canvas.ShakeEffect();
        canvas.ChangeCapacityText(std::to_string(result.load));
        canvas.ToggleFullText(false);
    }
    if (result.outcome != MedalCarryCheck::Outcome::Taken) {
        canvas.NotEnoughMoneyEffect();
        canvas.ToggleFullText(true);
    }
    canvas.FetchCapacityText();
}

} // namespace Assets::Game::Scripts::Humans::Player
