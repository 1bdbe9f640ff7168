/*
 * Runs a soldier who walks to a post, fights from there and can rebuild a destroyed base with the
 * flag he carries. Other code supplies the post, the destination base and targets; FixedUpdate
 * reads them and picks the next state, and ChangeState applies what that state means for the
 * agent, body, collider and animator. Targets only change through SetTarget, which can also send
 * him back to idle. Die is final: it clears _isAlive, after which targets are refused and
 * FixedUpdate does nothing.
 */
#include "Assets/Game/Scripts/Humans/Enemy/BaseArea/EnemyBaseAreaFightingController.h"

#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Humans/Enemy/EnemySoldier.h"
#include "Assets/Game/Scripts/Humans/TeamCommander.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"

namespace Assets::Game::Scripts::Humans::Enemy::BaseArea {

namespace Soldier = EnemySoldier;

void EnemyBaseAreaFightingController::MoveWithNavmesh(engine::Vector3 targetPosition) {
    // A zero vector is ignored and the earlier destination stays.
    if (targetPosition != engine::Vector3::zero()) {
        targetDestinationPoint = targetPosition;
    }
}

void EnemyBaseAreaFightingController::SetDestinationBase(Zone::ZoneController* destinationBase) {
    _destinationBase = destinationBase;
}

void EnemyBaseAreaFightingController::SetFollowingBody(engine::Rigidbody* /*followingRb*/) {
    throw engine::NotImplementedError("a base defender follows no one");
}

void EnemyBaseAreaFightingController::ToggleFlag(bool carried) {
    if (Flag) {
        Flag->gameObject()->SetActive(carried);
    }
}

bool EnemyBaseAreaFightingController::CarriesFlag() const {
    return Flag && Flag->gameObject()->activeSelf() && Flag->transform()->IsChildOf(transform());
}

void EnemyBaseAreaFightingController::SetTarget(engine::Ref<Capturable::Health> target) {
    if (!_isAlive) {
        return;
    }
    // A target without a TeamCommander replaces the current one at once. A commander, or an empty
    // offer, changes it only if TakesOffer agrees.
    if (target && target->GetComponent<TeamCommander>() == nullptr) {
        _target = target;
    }
    if (Soldier::TakesOffer(_target, target)) {
        _target = target;
    }
    // A soldier on his way to a post keeps walking: turning idle under him every step would
    // hide his arrival, and with it his joining the zone he was sent to.
    if (!target && !IsInState(::HumanState::Running)) {
        ChangeState(::HumanState::Idle);
    }
}

// Stops the walk and starts the firing animation only; the shot itself is made in Fired.
// FixedUpdate calls this on each step spent fighting.
void EnemyBaseAreaFightingController::Fire() {
    if (_agent && _agent->isActiveAndEnabled()) {
        _agent->SetIsStopped(true);
    }
    playerAnimatorController->SetFiringTrigger();
}

void EnemyBaseAreaFightingController::Fired() {
    Soldier::Shoot(*_weapon, _target);
}

void EnemyBaseAreaFightingController::Die() {
    // Makes a second call harmless, so the medals are spawned and the body's removal is scheduled
    // just once.
    if (IsInState(::HumanState::Die)) {
        return;
    }
    ChangeState(::HumanState::Die);
    if (_starMedalController) {
        _starMedalController->SpawnMedals(MedalType, medalCount);
    }
    DisappearAfterDie();
    // The world position is kept. Having left its base, the body no longer depends on that parent,
    // and the delayed sink reads localPosition without a base's offset in it.
    transform()->SetParent(nullptr, true);
}

void EnemyBaseAreaFightingController::DisappearAfterDie() {
    // The callbacks hold a reference to the transform rather than to this controller, and test it
    // both after the delay and after the sink, since the body may be destroyed during either wait.
    const engine::Ref<engine::Transform> body = transform();
    engine::Tweens::DelayedCall(
        Soldier::kSinkDelay,
        [body] {
            if (!body) {
                return;
            }
            engine::Tween::LocalMoveY(body.get(), body->localPosition().y - Soldier::kSinkDepth, kSinkSeconds)
                .IgnoreTimeScale()
                .OnComplete([body] {
                    if (body) {
                        engine::Object::Destroy(body->gameObject());
                    }
                });
        },
        true);
}

void EnemyBaseAreaFightingController::GiveMedals(::MedalType medalType, std::int32_t count) {
    _starMedalController->SpawnMedals(medalType, count);
}

void EnemyBaseAreaFightingController::DieChangeColors() {
    _enemyColorController->ChangeDieColors();
}

void EnemyBaseAreaFightingController::FreezeAndUnfreezeRb() {
    // Holds the body completely still for two physics steps, then allows movement on x and z only.
    // With a fixed step of 0.02 s the hold lasts 0.04 s.
    _rb->constraints = engine::RigidbodyConstraints::FreezeAll;
    const engine::Ref<engine::Rigidbody> body = _rb;
    engine::Tweens::DelayedCall(
        2.0f * engine::Time::fixedDeltaTime(),
        [body] {
            if (body) {
                body->constraints = engine::RigidbodyConstraints::FreezeRotation |
                                    engine::RigidbodyConstraints::FreezePositionY;
            }
        },
        true);
}

void EnemyBaseAreaFightingController::ChangeState(::HumanState state) {
    // Set before the effects below, so anything they call already sees the new state. Calling this
    // with the current state applies the effects again, as nothing here filters repeats.
    Humanstate = state;
    switch (state) {
    case ::HumanState::Idle:
        playerAnimatorController->SetRunBool(false);
        playerAnimatorController->SetIdleTrigger(false);
        RotateModel(Soldier::kStandingModelRotation);
        if (_rb) {
            _rb->isKinematic = false;
        }
        break;
    case ::HumanState::Running:
        if (_agent) {
            // Undoes the stop made by Fire; without it a soldier who had been shooting would keep
            // his path but not walk it.
            _agent->SetIsStopped(false);
        }
        playerAnimatorController->SetRunBool(true);
        RotateModel(Soldier::kStandingModelRotation);
        // The sensor drops the target every step on the way, so this entry repeats: asking again
        // for the path already being walked would only restart its search.
        if (_agent && _agent->isActiveAndEnabled() &&
            !((_agent->hasPath() || _agent->pathPending()) &&
              engine::Vector3::Distance(_agent->destination(), targetDestinationPoint) < kSameDestination)) {
            _agent->SetDestination(targetDestinationPoint);
        }
        if (_rb) {
            // The agent moves him while he runs, so physics must not push him as well; idle and
            // fighting make the body dynamic again.
            _rb->isKinematic = true;
        }
        break;
    case ::HumanState::Fighting:
        if (_rb) {
            _rb->isKinematic = false;
        }
        playerAnimatorController->SetRunBool(false);
        break;
    case ::HumanState::Die:
        // Cleared here rather than in Die, so entering this state by any route ends targeting and
        // the per-step logic.
        _isAlive = false;
        playerAnimatorController->SetDieTrigger();
        if (_agent) {
            _agent->SetEnabled(false);
        }
        if (_rb) {
            _rb->isKinematic = true;
        }
        if (auto* collider = GetComponent<engine::Collider>()) {
            collider->SetEnabled(false);
        }
        // Only a flag that is active and attached under this soldier falls; one that is hidden or
        // held elsewhere is left alone.
        if (CarriesFlag()) {
            Flag->FallTheFlag(true);
        }
        break;
    case ::HumanState::None:
    case ::HumanState::RunAndFight:
        break;
    }
}

void EnemyBaseAreaFightingController::Rotate(engine::Vector3 direction, bool isTweened) {
    if (isTweened) {
        engine::Tween::Rotate(transform(), direction, Soldier::kFightingTweenSeconds);
        return;
    }
    Soldier::Face(*transform(), direction, Soldier::kFightingTurnRate);
}

void EnemyBaseAreaFightingController::RotateModel(engine::Vector3 rotation) {
    if (_modelTransform) {
        _modelTurn.To(*_modelTransform, rotation, Soldier::kModelTurnSeconds);
    }
}

engine::Vector3 EnemyBaseAreaFightingController::GetTargetDirection() const {
    return Soldier::DirectionTo(*transform(), _target);
}

bool EnemyBaseAreaFightingController::CheckTargetPointDistance() const {
    return engine::Vector3::Distance(transform()->position(), targetDestinationPoint) <= kArrivalDistance;
}

void EnemyBaseAreaFightingController::ReconstructBaseWithFlag() {
    // Only a destroyed zone can be rebuilt. Over any other zone the soldier keeps his flag, and
    // FixedUpdate tries again on later steps while he stands at his post.
    if (!_destinationBase || _destinationBase->GetCurrentZoneType() != ZoneType::Destroyed) {
        return;
    }
    Zone::ZoneController& zone = *_destinationBase;
    zone.ChangeZone(ZoneType::Normal);
    const Managers::TeamInfo team =
        Managers::TeamsManager::Instance->GetTeamInfoByName(_capturableHuman->Owner);
    zone.SetInsideMaterial(team.InsideFloorColorMaterial.get());
    zone.SetDottedLineMaterial(team.DottedFloorColorMaterial.get());
    zone.RaiseTheFlag();
    // Hiding the flag makes CarriesFlag false, so the rebuild is not repeated on the next step.
    ToggleFlag(false);
    // Lifts the block that CaptureController's DestroyingBase put on the zone, so the rebuilt base
    // can be captured again.
    zone._capturableZone->SetCanCapturable(true);
}

void EnemyBaseAreaFightingController::DieEffect() {
}

void EnemyBaseAreaFightingController::Awake() {
    _agent = GetComponent<engine::NavMeshAgent>();
    charHealth = GetComponent<Capturable::Health>();
    _starMedalController = GetComponent<Capturable::StarMedalController>();
    _rb = GetComponent<engine::Rigidbody>();
    _capturableHuman = GetComponent<Capturable::CapturableHuman>();
    _enemyColorController = GetComponent<EnemyColorController>();
}

// The checks run in sequence, so one step can pass through several states. A soldier arriving with
// a flag and a target turns idle, joins the base, rebuilds it if destroyed and enters Fighting in
// the same step; his first Fire comes on the next one.
void EnemyBaseAreaFightingController::FixedUpdate() {
    if (IsInState(::HumanState::Die) || !_isAlive) {
        return;
    }
    if (IsInState(::HumanState::Fighting)) {
        Rotate(GetTargetDirection(), false);
        RotateModel(Soldier::kFightingModelRotation);
        Fire();
    } else if (IsInState(::HumanState::Running) && HasPost() && CheckTargetPointDistance()) {
        ChangeState(::HumanState::Idle);
        if (_destinationBase) {
            // Joins the base's hierarchy without moving in the world.
            transform()->SetParent(_destinationBase->transform(), true);
        }
    }
    // Tested before the target check below, so walking back wins: an idle soldier away from his
    // post starts running even with a target, and engages only after he arrives.
    if (HasPost() && IsInState(::HumanState::Idle) && !CheckTargetPointDistance()) {
        ChangeState(::HumanState::Running);
    } else if (HasPost() && CheckTargetPointDistance() && CarriesFlag()) {
        ReconstructBaseWithFlag();
    }
    if (IsInState(::HumanState::Idle) && _target) {
        ChangeState(::HumanState::Fighting);
    }
}

void EnemyBaseAreaFightingController::OnDisable() {
    if (_modelTransform) {
        // The model's turn is tweened on its own transform, so it is stopped separately from the
        // tweens on the body, which OnDestroy ends.
        engine::Tweens::Kill(_modelTransform.get());
    }
}

void EnemyBaseAreaFightingController::OnDestroy() {
    engine::Tweens::Kill(transform());
}

} // namespace Assets::Game::Scripts::Humans::Enemy::BaseArea
