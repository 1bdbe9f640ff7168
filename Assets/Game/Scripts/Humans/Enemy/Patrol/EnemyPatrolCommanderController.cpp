/*
 * Runs the patrol commander as a small state machine. SetTarget stores what the senses offer,
 * Update derives the state from that target and the agent's path, and FixedUpdate turns and fires
 * or waits and walks. Work done on entering a state sits in ChangeState, repeated work in
 * FixedUpdate. Die is final: Update returns early from then on, so neither a target nor a path
 * brings him back.
 */
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolCommanderController.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Humans/Enemy/EnemySoldier.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/PatrolDestinations.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"

namespace Assets::Game::Scripts::Humans::Enemy::Patrol {

namespace Soldier = EnemySoldier;

void EnemyPatrolCommanderController::ChangeState(::HumanState state) {
    HumanState = state;
    switch (state) {
    // Update enters Running again on every frame without a target unless the path is partial or
    // invalid, so whatever is added here must bear repetition.
    case ::HumanState::Running:
        _agent->SetIsStopped(false);
        _isFighting = false;
        RotateModel(Soldier::kStandingModelRotation);
        break;
    case ::HumanState::Fighting:
        // Holds him in place while he shoots. Running lifts the stop again; without that he would
        // stay rooted after the fight.
        _agent->SetIsStopped(true);
        _isFighting = true;
        RotateModel(Soldier::kFightingModelRotation);
        playerAnimatorController->SetRunBool(false);
        break;
    case ::HumanState::Die:
        _isAlive = false;
        playerAnimatorController->SetDieTrigger();
        // The agent goes off before the body is due to sink, as a live one would go on steering
        // the same transform that SinkLater lowers.
        _agent->SetEnabled(false);
        Soldier::SwitchOffColliders(*gameObject());
        FreezeAll();
        DisappearAfterDie();
        break;
    // These states have no entry work and FixedUpdate does nothing in them. The initial Idle lasts
    // until Update finds a target or an agent that is not on a partial or invalid path.
    case ::HumanState::Idle:
    case ::HumanState::None:
    case ::HumanState::RunAndFight:
        break;
    }
}

void EnemyPatrolCommanderController::SetTarget(engine::Ref<Capturable::Health> target) {
    if (Soldier::TakesOffer(_target, target)) {
        _target = target;
    }
}

void EnemyPatrolCommanderController::Fired() {
    // Uses the target held at this moment, so a shot whose target was dropped since the firing
    // trigger sends no bullet.
    Soldier::Shoot(*_weapon, _target);
}

void EnemyPatrolCommanderController::Move() {
    if (!_canMove) {
        playerAnimatorController->SetIdleTrigger(false);
        return;
    }
    // Refused while the agent is off the mesh or its path is partial or invalid; the chance is
    // then lost if the timer closes _canMove on the next step.
    if (!Soldier::CanBeSent(*_agent)) {
        return;
    }
    _targetPoint = GetAvailableDestinationPoint(_minMovementRadius, _maxMovementRadius);
    // Zero means that no point was found. The group hears nothing, and the next try comes after
    // another full wait.
    if (_targetPoint == engine::Vector3::zero()) {
        return;
    }
    // The group gets the same point and wait time that the commander uses, so both work from one
    // destination.
    CommanderMovingEvent.Invoke(_targetPoint, moveTimeOffset);
    _agent->SetDestination(_targetPoint);
    playerAnimatorController->SetRunBool(true);
}

void EnemyPatrolCommanderController::Rotate(engine::Vector3 direction, bool isTweened) {
    if (isTweened) {
        engine::Tween::Rotate(transform(), direction, Soldier::kFightingTweenSeconds);
        return;
    }
    // Turns only part of the way per call, so FixedUpdate repeats it on each fighting step and
    // thereby also follows a moving target.
    Soldier::Face(*transform(), direction, Soldier::kFightingTurnRate);
}

void EnemyPatrolCommanderController::RotateModel(engine::Vector3 rotation) {
    if (_modelTransform) {
        _modelTurn.To(*_modelTransform, rotation, Soldier::kModelTurnSeconds);
    }
}

void EnemyPatrolCommanderController::Die() {
    // Repeated deaths are ignored; a second pass would fire the die trigger again and schedule
    // another sinking.
    if (HumanState != ::HumanState::Die) {
        ChangeState(::HumanState::Die);
    }
}

void EnemyPatrolCommanderController::DisappearAfterDie() {
    Soldier::SinkLater(*transform(), kSinkSeconds);
}

void EnemyPatrolCommanderController::FreezeAll() {
    if (_rb) {
        _rb->constraints = engine::RigidbodyConstraints::FreezeAll;
    }
}

bool EnemyPatrolCommanderController::IsMovingOnNavmesh() const {
    return Soldier::IsMovingOnNavmesh(*_agent);
}

bool EnemyPatrolCommanderController::HasPath() const {
    return _agent->hasPath();
}

bool EnemyPatrolCommanderController::HasPathCompleted() const {
    return Soldier::HasPathCompleted(*_agent);
}

bool EnemyPatrolCommanderController::IsRunning() const {
    return Soldier::IsRunning(*_agent);
}

engine::Vector3 EnemyPatrolCommanderController::GetTargetDirection() const {
    // Without a target this is zero, which Face ignores, so he keeps his last heading.
    return Soldier::DirectionTo(*transform(), _target);
}

engine::Vector3 EnemyPatrolCommanderController::GetAvailableDestinationPoint(std::int32_t minRadius,
                                                                             std::int32_t maxRadius) const {
    return GetRandomPointAroundStartPosition(minRadius, maxRadius);
}

engine::Vector3
EnemyPatrolCommanderController::GetRandomPointAroundStartPosition(std::int32_t minRadius,
                                                                  std::int32_t maxRadius) const {
    // The centre is the pack's transform and not his own position, so successive walks stay around
    // one place instead of drifting away.
    return PatrolDestinations::GetRandomPointAroundStartPosition(_enemyPackPatrolTransform->position(),
                                                                 minRadius, maxRadius);
}

void EnemyPatrolCommanderController::WaitForMovementTimer() {
    // With an offset of 5 and steps of 0.5 s, ten calls bring the timer to 5.0 and the eleventh
    // resets it and sets _canMove. The call after that clears it again, so the permission normally
    // lasts one step.
    if (timer < moveTimeOffset) {
        timer += engine::Time::deltaTime();
        _canMove = false;
    } else {
        timer = 0.0f;
        _canMove = true;
    }
}

void EnemyPatrolCommanderController::Awake() {
    _rb = GetComponent<engine::Rigidbody>();
    // The agent must sit on this same object: the state changes and path tests use it without a
    // null check, unlike _rb.
    _agent = GetComponent<engine::NavMeshAgent>();
    _groupControllerPlayer = GetComponent<Player::GroupControllerPlayer>();
}

void EnemyPatrolCommanderController::Update() {
    if (IsInState(::HumanState::Die)) {
        return;
    }
    // The state test lets the Fighting entry run once per fight rather than on every frame.
    if (_target && !IsInState(::HumanState::Fighting)) {
        ChangeState(::HumanState::Fighting);
    } else if (!_target && !IsMovingOnNavmesh()) {
        ChangeState(::HumanState::Running);
    }
}

void EnemyPatrolCommanderController::FixedUpdate() {
    switch (HumanState) {
    case ::HumanState::Fighting:
        Rotate(GetTargetDirection(), false);
        playerAnimatorController->SetFiringTrigger();
        break;
    case ::HumanState::Running:
        // The wait stands still while the path is partial or invalid, and the timer keeps the
        // value it had reached.
        if (!IsMovingOnNavmesh()) {
            WaitForMovementTimer();
        }
        Move();
        break;
    default:
        break;
    }
}

void EnemyPatrolCommanderController::OnDisable() {
    if (_modelTransform) {
        // Ends a model turn still in progress, so that no tween goes on writing to the model after
        // the component is disabled.
        engine::Tweens::Kill(_modelTransform.get());
    }
}

} // namespace Assets::Game::Scripts::Humans::Enemy::Patrol
