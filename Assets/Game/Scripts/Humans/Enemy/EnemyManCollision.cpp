/*
 * Feeds opponents found around the soldier to the fighting component on the same object. Each step
 * runs from the overlap query through PlayerManCollision's filter to ChooseTarget, and the result
 * goes to SetTarget, whose implementation may keep its old target instead.
 */
#include "Assets/Game/Scripts/Humans/Enemy/EnemyManCollision.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Humans/Player/PlayerManCollision.h"
#include "Assets/Game/Scripts/Humans/TeamCommander.h"

namespace Assets::Game::Scripts::Humans::Enemy {

std::vector<engine::Collider*> EnemyManCollision::GetCollidedAliveEnemies() const {
    return Player::PlayerManCollision::GetCollidedAliveEnemies(
        engine::Physics::OverlapSphere(transform()->position(), _fightingDistance, EnemyLayerMask));
}

Capturable::Health* EnemyManCollision::ChooseTarget(const std::vector<engine::Collider*>& alive) {
    if (alive.empty()) {
        return nullptr;
    }
    const engine::Collider* chosen = alive.front();
    // The size test keeps alive[1] in bounds: a lone opponent is chosen whether or not he is the
    // commander.
    if (alive.size() >= 2 && chosen->gameObject()->GetComponent<TeamCommander>() == nullptr) {
        chosen = alive[1];
    }
    return chosen->gameObject()->GetComponent<Capturable::Health>();
}

void EnemyManCollision::Awake() {
    _groupMember = GetComponent<GroupMember>();
    _fightingTarget = GetComponent<Interfaces::IFightingTarget>();
    _ownHealth = GetComponent<Capturable::Health>();
}

void EnemyManCollision::FixedUpdate() {
    // The fallen sense nothing: their bodies stay in the level.
    if (_ownHealth && _ownHealth->IsDead) {
        return;
    }
    if (_fightingTarget) {
        // An empty list is passed on as null rather than skipped, because that is how a fighter
        // learns that nobody is in range and drops its target.
        _fightingTarget->SetTarget(ChooseTarget(GetCollidedAliveEnemies()));
    }
}

void EnemyManCollision::OnCollisionExit(const engine::Collision& collision) {
    if (collision.gameObject != nullptr && EnemyLayerMask.Contains(collision.gameObject->layer())) {
        CollisionExitEvent.Invoke();
    }
}

} // namespace Assets::Game::Scripts::Humans::Enemy
