/*
 * Leads a group by wandering around the position of _enemyPackPatrolTransform, with pauses between
 * walks. Update runs the pause timer only while the agent is not moving, and the timer raises or
 * lowers _canMove. FixedUpdate calls Move while the flag is up; Move picks a point, announces it
 * through CommanderMovingEvent and then sends its own agent. The agent comes from Start, so that
 * has to run first.
 */
#include "Assets/Game/Scripts/Humans/Enemy/Smart/EnemySmartCommanderMovement.h"

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

#include "Assets/Game/Scripts/Humans/Enemy/EnemySoldier.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/PatrolDestinations.h"

namespace Assets::Game::Scripts::Humans::Enemy::Smart {

namespace Soldier = EnemySoldier;

void EnemySmartCommanderMovement::Move() {
    // Unlike a patrol commander, no check that the agent stands on the mesh: SetDestination
    // refuses an agent that does not.
    if (_canMove && (!HasPath() || HasPathCompleted())) {
        _targetPoint = GetAvailableDestinationPoint(_minMovementRadius, _maxMovementRadius);
        // Zero means no mesh point was found: the group is told nothing, and the next physics step
        // draws again if _canMove is still up.
        if (_targetPoint != engine::Vector3::zero()) {
            CommanderMovingEvent.Invoke(_targetPoint, moveTimeOffset);
            _agent->SetDestination(_targetPoint);
        }
    }
    SetMoveAnimationSpeedMultiplier();
}

void EnemySmartCommanderMovement::Rotate(engine::Vector3 direction, bool isTweened) {
    if (isTweened) {
        engine::Tween::Rotate(transform(), direction, Soldier::kWalkingTweenSeconds);
        return;
    }
    Soldier::Face(*transform(), direction, Soldier::kWalkingTurnRate);
}

void EnemySmartCommanderMovement::SetMoveAnimationSpeedMultiplier() {
    playerAnimatorController->SetMoveSpeed(kMoveSpeed);
}

// With moveTimeOffset 5 and calls of 1 second, five calls bring timer to 5, the sixth resets it
// and raises _canMove, and a seventh lowers it again. While the agent moves there are no calls, so
// the flag keeps its value and the path tests in Move hold back a new destination.
void EnemySmartCommanderMovement::WaitForMovementTimer(float elapsed) {
    if (timer < moveTimeOffset) {
        timer += elapsed;
        _canMove = false;
    } else {
        timer = 0.0f;
        _canMove = true;
    }
}

bool EnemySmartCommanderMovement::IsMovingOnNavmesh() const {
    return Soldier::IsMovingOnNavmesh(*_agent);
}

bool EnemySmartCommanderMovement::HasPath() const {
    return _agent->hasPath();
}

bool EnemySmartCommanderMovement::HasPathCompleted() const {
    return Soldier::HasPathCompleted(*_agent);
}

engine::Vector3 EnemySmartCommanderMovement::GetAvailableDestinationPoint(std::int32_t minRadius,
                                                                          std::int32_t maxRadius) const {
    return GetRandomPointAroundStartPosition(minRadius, maxRadius);
}

engine::Vector3 EnemySmartCommanderMovement::GetRandomPointAroundStartPosition(std::int32_t minRadius,
                                                                               std::int32_t maxRadius) const {
    // The centre is read afresh and is not the commander's own position, so successive walks do
    // not add up and carry the group away.
    return Patrol::PatrolDestinations::GetRandomPointAroundStartPosition(
        _enemyPackPatrolTransform->position(), minRadius, maxRadius);
}

void EnemySmartCommanderMovement::Start() {
    _agent = GetComponent<engine::NavMeshAgent>();
}

void EnemySmartCommanderMovement::Update() {
    if (!IsMovingOnNavmesh()) {
        WaitForMovementTimer(engine::Time::deltaTime());
    }
    playerAnimatorController->SetRunBool(HasPath());
}

void EnemySmartCommanderMovement::FixedUpdate() {
    if (_canMove) {
        Move();
    }
}

} // namespace Assets::Game::Scripts::Humans::Enemy::Smart
