/*
 * Walks a soldier to a spot near the commander's destination. An order fills in the spot and opens
 * a wait window; Update uses up the window while the agent is not moving and raises _canMove, and
 * FixedUpdate answers with Move, which sends the agent. Once the soldier is neither running nor
 * holding a path, FixedUpdate ends the window early. Start must have fetched the agent before
 * Update or FixedUpdate runs.
 */
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedMovement.h"

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

#include "Assets/Game/Scripts/Humans/Enemy/EnemySoldier.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/PatrolDestinations.h"

namespace Assets::Game::Scripts::Humans::Enemy::Patrol {

namespace Soldier = EnemySoldier;

void EnemyPatrolRecruitedMovement::SetValuesFromCommander(engine::Vector3 point, float wait) {
    waitForPatrol = wait;
    timer = 0.0f;
    _targetPoint = GetRandomPointOnDestinationPoint(point);
}

void EnemyPatrolRecruitedMovement::Move() {
    // The zero vector stands for no usable spot, so the agent is not sent. _canMove then stays up
    // and the test repeats each physics step.
    if (Soldier::CanBeSent(*_agent) && _targetPoint != engine::Vector3::zero()) {
        _agent->SetDestination(_targetPoint);
        _canMove = false;
    }
    SetMoveAnimationSpeedMultiplier();
}

void EnemyPatrolRecruitedMovement::Rotate(engine::Vector3 direction, bool isTweened) {
    if (isTweened) {
        engine::Tween::Rotate(transform(), direction, Soldier::kWalkingTweenSeconds);
        return;
    }
    Soldier::Face(*transform(), direction, Soldier::kWalkingTurnRate);
}

void EnemyPatrolRecruitedMovement::SetMoveAnimationSpeedMultiplier() {
    playerAnimatorController->SetMoveSpeed(kMoveSpeed);
}

bool EnemyPatrolRecruitedMovement::IsRunning() const {
    return Soldier::IsRunning(*_agent);
}

bool EnemyPatrolRecruitedMovement::IsMovingOnNavmesh() const {
    return Soldier::IsMovingOnNavmesh(*_agent);
}

bool EnemyPatrolRecruitedMovement::HasPath() const {
    return _agent->hasPath();
}

bool EnemyPatrolRecruitedMovement::HasPathCompleted() const {
    return Soldier::HasPathCompleted(*_agent);
}

engine::Vector3 EnemyPatrolRecruitedMovement::GetRandomPointOnDestinationPoint(engine::Vector3 point) const {
    return PatrolDestinations::GetRandomPointOnDestinationPoint(point);
}

void EnemyPatrolRecruitedMovement::WaitForMovementTimer(float elapsed) {
    if (timer < waitForPatrol) {
        timer += elapsed;
        _canMove = true;
    }
}

void EnemyPatrolRecruitedMovement::Start() {
    _agent = GetComponent<engine::NavMeshAgent>();
}

void EnemyPatrolRecruitedMovement::Update() {
    if (!IsMovingOnNavmesh()) {
        WaitForMovementTimer(engine::Time::deltaTime());
    }
    playerAnimatorController->SetRunBool(HasPath());
}

void EnemyPatrolRecruitedMovement::FixedUpdate() {
    if (_canMove) {
        Move();
    } else if (!IsRunning() && !HasPath()) {
        // Makes timer < waitForPatrol false, so _canMove is not raised again until the next order
        // zeroes timer: with a wait of 5, timer jumps from 1.2 to 5.
        timer = waitForPatrol;
    }
}

} // namespace Assets::Game::Scripts::Humans::Enemy::Patrol
