/*
 * Follows a leader by walking to a random spot near each destination it is given.
 * SetValuesFromCommander stores the spot and restarts the window, Update uses up the window while
 * the agent is not moving and raises _canMove, and FixedUpdate calls Move to send the agent.
 * Arriving does not end the window, so the flag can come up again until the time is used. Start
 * must fetch the agent first.
 */
#include "Assets/Game/Scripts/Humans/Enemy/Smart/EnemySmartRecruitedMovement.h"

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

#include "Assets/Game/Scripts/Humans/Enemy/EnemySoldier.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/PatrolDestinations.h"

namespace Assets::Game::Scripts::Humans::Enemy::Smart {

namespace Soldier = EnemySoldier;

void EnemySmartRecruitedMovement::SetValuesFromCommander(engine::Vector3 point, float wait) {
    waitForPatrol = wait;
    timer = 0.0f;
    _targetPoint = GetRandomPointOnDestinationPoint(point);
}

engine::Vector3 EnemySmartRecruitedMovement::GetRandomPointOnDestinationPoint(engine::Vector3 point) const {
    return Patrol::PatrolDestinations::GetRandomPointOnDestinationPoint(point);
}

void EnemySmartRecruitedMovement::Move() {
    // A path still being walked is not replaced, so a new order takes effect once that path is
    // completed or gone.
    if (_canMove && (!HasPath() || HasPathCompleted()) && _targetPoint != engine::Vector3::zero()) {
        _agent->SetDestination(_targetPoint);
        _canMove = false;
    }
    SetMoveAnimationSpeedMultiplier();
}

void EnemySmartRecruitedMovement::Rotate(engine::Vector3 direction, bool isTweened) {
    if (isTweened) {
        engine::Tween::Rotate(transform(), direction, Soldier::kWalkingTweenSeconds);
        return;
    }
    Soldier::Face(*transform(), direction, Soldier::kWalkingTurnRate);
}

void EnemySmartRecruitedMovement::SetMoveAnimationSpeedMultiplier() {
    playerAnimatorController->SetMoveSpeed(kMoveSpeed);
}

void EnemySmartRecruitedMovement::WaitForMovementTimer(float elapsed) {
    // With a wait of 5, calls of 1 second raise _canMove five times; the sixth finds 5 < 5 false
    // and leaves the flag alone.
    if (timer < waitForPatrol) {
        timer += elapsed;
        _canMove = true;
    }
}

bool EnemySmartRecruitedMovement::IsMovingOnNavmesh() const {
    return Soldier::IsMovingOnNavmesh(*_agent);
}

bool EnemySmartRecruitedMovement::HasPath() const {
    return _agent->hasPath();
}

bool EnemySmartRecruitedMovement::HasPathCompleted() const {
    return Soldier::HasPathCompleted(*_agent);
}

void EnemySmartRecruitedMovement::Start() {
    _agent = GetComponent<engine::NavMeshAgent>();
}

void EnemySmartRecruitedMovement::Update() {
    if (!IsMovingOnNavmesh()) {
        WaitForMovementTimer(engine::Time::deltaTime());
    }
    playerAnimatorController->SetRunBool(HasPath());
}

void EnemySmartRecruitedMovement::FixedUpdate() {
    if (_canMove) {
        Move();
    }
}

} // namespace Assets::Game::Scripts::Humans::Enemy::Smart
