/*
 * Runs one patrol soldier as a small state machine. Until death, Update chooses the state each
 * frame, a target taking priority over movement, and FixedUpdate carries it out by turning and
 * firing or by walking. An order stores a spot and a wait window; while the agent is not moving,
 * the timer uses up that window and raises _canMove, which Move spends on one SetDestination call.
 * Awake has to run first, because it fetches the agent that the rest dereferences.
 */
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedController.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

#include "Assets/Game/Scripts/Humans/Enemy/EnemySoldier.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/PatrolDestinations.h"

namespace Assets::Game::Scripts::Humans::Enemy::Patrol {

namespace Soldier = EnemySoldier;

// The spot is drawn once per order, so resends within the window go to the same place. Zeroing
// timer reopens the window; a wait of 0 leaves it shut, since 0 < 0 fails.
void EnemyPatrolRecruitedController::SetValuesFromCommander(engine::Vector3 point, float wait) {
    waitForPatrol = wait;
    timer = 0.0f;
    _targetPoint = GetRandomPointOnDestinationPoint(point);
}

engine::Vector3
EnemyPatrolRecruitedController::GetRandomPointOnDestinationPoint(engine::Vector3 point) const {
    return PatrolDestinations::GetRandomPointOnDestinationPoint(point);
}

// There is no check for an unchanged state, so a case's actions run again on each call, and Update
// calls this every frame while the soldier lives.
void EnemyPatrolRecruitedController::ChangeState(::HumanState state) {
    HumanState = state;
    switch (state) {
    case ::HumanState::Idle:
        _isFighting = false;
        RotateModel(Soldier::kStandingModelRotation);
        playerAnimatorController->SetRunBool(false);
        playerAnimatorController->SetIdleTrigger(false);
        break;
    case ::HumanState::Running:
        // Lifts the stop set by Fighting; otherwise a recruit that lost its target would stay
        // halted.
        _agent->SetIsStopped(false);
        _isFighting = false;
        break;
    case ::HumanState::Fighting:
        _agent->SetIsStopped(true);
        _isFighting = true;
        RotateModel(Soldier::kFightingModelRotation);
        playerAnimatorController->SetRunBool(false);
        playerAnimatorController->SetFiringTrigger();
        break;
    case ::HumanState::Die:
        _isAlive = false;
        playerAnimatorController->SetDieTrigger();
        Soldier::SwitchOffColliders(*gameObject());
        // The agent goes off and the body is frozen, so neither steering nor physics moves the
        // soldier while it sinks.
        _agent->SetEnabled(false);
        FreezeAll();
        DisappearAfterDie();
        break;
    case ::HumanState::None:
    case ::HumanState::RunAndFight:
        break;
    }
}

void EnemyPatrolRecruitedController::SetTarget(engine::Ref<Capturable::Health> target) {
    if (Soldier::TakesOffer(_target, target)) {
        _target = target;
    }
}

void EnemyPatrolRecruitedController::Fire() {
    playerAnimatorController->SetFiringTrigger();
}

void EnemyPatrolRecruitedController::Fired() {
    Soldier::Shoot(*_weapon, _target);
}

void EnemyPatrolRecruitedController::Move() {
    if (!_canMove) {
        playerAnimatorController->SetRunBool(false);
    } else if (Soldier::CanBeSent(*_agent) && _targetPoint != engine::Vector3::zero()) {
        _agent->SetDestination(_targetPoint);
        // Each permission is good for one send. If the agent cannot be sent yet, the flag stays up
        // and the next physics step in Running tries again.
        _canMove = false;
        playerAnimatorController->SetRunBool(true);
    }
    SetMoveAnimationSpeedMultiplier();
}

void EnemyPatrolRecruitedController::Rotate(engine::Vector3 direction, bool isTweened) {
    if (isTweened) {
        engine::Tween::Rotate(transform(), direction, Soldier::kFightingTweenSeconds);
        return;
    }
    Soldier::Face(*transform(), direction, Soldier::kFightingTurnRate);
}

void EnemyPatrolRecruitedController::RotateModel(engine::Vector3 rotation) {
    if (_modelTransform) {
        _modelTurn.To(*_modelTransform, rotation, Soldier::kModelTurnSeconds);
    }
}

engine::Vector3 EnemyPatrolRecruitedController::GetTargetDirection() const {
    return Soldier::DirectionTo(*transform(), _target);
}

void EnemyPatrolRecruitedController::Die() {
    // A second pass through the Die case would trigger the animation and schedule the sink again.
    if (HumanState != ::HumanState::Die) {
        ChangeState(::HumanState::Die);
    }
}

void EnemyPatrolRecruitedController::DisappearAfterDie() {
    Soldier::SinkLater(*transform(), kSinkSeconds);
}

void EnemyPatrolRecruitedController::FreezeAll() {
    if (_rb) {
        _rb->constraints = engine::RigidbodyConstraints::FreezeAll;
    }
}

bool EnemyPatrolRecruitedController::IsMovingOnNavmesh() const {
    return Soldier::IsMovingOnNavmesh(*_agent);
}

bool EnemyPatrolRecruitedController::HasPath() const {
    return _agent->hasPath();
}

bool EnemyPatrolRecruitedController::HasPathCompleted() const {
    return Soldier::HasPathCompleted(*_agent);
}

bool EnemyPatrolRecruitedController::IsRunning() const {
    return Soldier::IsRunning(*_agent);
}

void EnemyPatrolRecruitedController::SetMoveAnimationSpeedMultiplier() {
    playerAnimatorController->SetMoveSpeed(kMoveSpeed);
}

void EnemyPatrolRecruitedController::WaitForMovementTimer(float elapsed) {
    // With waitForPatrol 5 and timer 4.99, an elapsed 0.02 still raises _canMove and leaves timer
    // at 5.01; the next call does nothing, and the window stays closed until a new order.
    if (timer < waitForPatrol) {
        timer += elapsed;
        _canMove = true;
    }
}

void EnemyPatrolRecruitedController::Awake() {
    _rb = GetComponent<engine::Rigidbody>();
    _agent = GetComponent<engine::NavMeshAgent>();
}

void EnemyPatrolRecruitedController::Update() {
    // Without this return a dead soldier would be put back into another state on the next frame.
    if (IsInState(::HumanState::Die)) {
        return;
    }
    if (_target) {
        ChangeState(::HumanState::Fighting);
    } else if (!IsMovingOnNavmesh()) {
        ChangeState(::HumanState::Running);
    } else {
        ChangeState(::HumanState::Idle);
    }
    if (!IsMovingOnNavmesh()) {
        WaitForMovementTimer(engine::Time::deltaTime());
    }
}

void EnemyPatrolRecruitedController::FixedUpdate() {
    switch (HumanState) {
    case ::HumanState::Fighting:
        Rotate(GetTargetDirection(), false);
        Fire();
        break;
    case ::HumanState::Running:
        if (!IsMovingOnNavmesh()) {
            WaitForMovementTimer(engine::Time::deltaTime());
        }
        RotateModel(Soldier::kStandingModelRotation);
        Move();
        break;
    default:
        break;
    }
}

} // namespace Assets::Game::Scripts::Humans::Enemy::Patrol
