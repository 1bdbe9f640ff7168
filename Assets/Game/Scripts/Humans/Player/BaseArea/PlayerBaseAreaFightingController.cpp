/*
 * Runs a guard from target to shot to removal. SetTarget stores the enemy and poses the model,
 * FixedUpdate then turns the whole body towards it, and Fired sends the bullet at whichever target
 * is held at that moment. Die ends the turning and target changes, then hands the body to a
 * delayed sink that destroys it.
 */
#include "Assets/Game/Scripts/Humans/Player/BaseArea/PlayerBaseAreaFightingController.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Gameplaymanagernew.h"

namespace Assets::Game::Scripts::Humans::Player::BaseArea {

void PlayerBaseAreaFightingController::SetTarget(engine::Ref<Capturable::Health> target) {
    if (!_isAlive) {
        return;
    }
    if (target) {
        RotateModel(kFightingModelRotation);
        playerAnimatorController->SetFiringTrigger();
    } else {
        RotateModel(engine::Vector3::zero());
        playerAnimatorController->SetIdleTrigger(false);
    }
    _target = target;
}

// Reads the target unchecked, so callers must first make sure there is one, as FixedUpdate does.
engine::Vector3 PlayerBaseAreaFightingController::GetTargetDirection() const {
    return _target->transform()->position() - transform()->position();
}

void PlayerBaseAreaFightingController::Rotate(engine::Vector3 direction, bool isTweened) {
    if (isTweened) {
        engine::Tween::Rotate(transform(), direction, kTweenedTurnSeconds);
        return;
    }
    // A zero vector gives no heading to look along, so the current rotation stays.
    if (direction == engine::Vector3::zero()) {
        return;
    }
    // Covers a share of the remaining angle per call: with a 0.02 s step, 20 * 0.02 = 0.4, so 40
    // percent, which slows the turn as it nears the target.
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(),
                                                       engine::Quaternion::LookRotation(direction),
                                                       kTurnRate * engine::Time::deltaTime()));
}

void PlayerBaseAreaFightingController::RotateModel(engine::Vector3 newRotation) {
    if (_modelTransform) {
        _modelTurn.To(*_modelTransform, newRotation, kModelTurnSeconds);
    }
}

void PlayerBaseAreaFightingController::Fire() {
    playerAnimatorController->SetFiringTrigger();
}

void PlayerBaseAreaFightingController::Fired() {
    if (!_target) {
        return;
    }
    _weapon->FireBullet(GunType::Rifle, _weapon->spawnPoint, _target->transform(), HumanType::Player,
                        Gameplaymanagernew::Instance->BulletInteractionToEnemyLayerMask);
}

void PlayerBaseAreaFightingController::Die() {
    if (!_isAlive) {
        return;
    }
    // Cleared before anything else, so a second Die returns early and the removal is scheduled
    // once.
    _isAlive = false;
    playerAnimatorController->SetDieTrigger();
    if (_agent) {
        _agent->SetEnabled(false);
    }
    if (_collider) {
        _collider->SetEnabled(false);
    }
    // Without a parent, local y is world y, so the later sink goes straight down in the world.
    transform()->SetParent(nullptr, true);
    DisappearAfterDie();
}

void PlayerBaseAreaFightingController::DisappearAfterDie() {
    // The callbacks hold this reference instead of the controller and test it each time, because
    // the body may be gone before the delay or the sink ends.
    const engine::Ref<engine::Transform> body = transform();
    engine::Tweens::DelayedCall(
        kSinkDelay,
        [body] {
            if (!body) {
                return;
            }
            // The height is read when the delay ends: a body then at y 0.5 sinks to -0.5.
            engine::Tween::LocalMoveY(body.get(), body->localPosition().y - kSinkDepth, kSinkSeconds)
                .IgnoreTimeScale()
                .OnComplete([body] {
                    if (body) {
                        engine::Object::Destroy(body->gameObject());
                    }
                });
        },
        true);
}

void PlayerBaseAreaFightingController::Start() {
    _agent = GetComponent<engine::NavMeshAgent>();
    _rb = GetComponent<engine::Rigidbody>();
    _collider = GetComponent<engine::Collider>();
}

void PlayerBaseAreaFightingController::FixedUpdate() {
    if (_isAlive && _target) {
        Rotate(GetTargetDirection(), false);
    }
}

} // namespace Assets::Game::Scripts::Humans::Player::BaseArea
