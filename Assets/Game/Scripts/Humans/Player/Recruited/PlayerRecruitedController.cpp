/*
 * Runs a recruited soldier from the physics step: FixedUpdate first closes the gap to the leader
 * through MovementBalance, then either aims and fires at _target or faces the leader. Targets
 * arrive from outside through SetTarget, and the bullet itself leaves in Fired, apart from the
 * firing trigger set here. Rigidbody constraints switch between moving and fully frozen as the
 * soldier runs or stands. Die ends all of this by clearing _isAlive, then leaves the squad and
 * schedules the chain repair and the sinking as delayed calls.
 */
#include "Assets/Game/Scripts/Humans/Player/Recruited/PlayerRecruitedController.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SameBits.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/JoystickValues.h"
#include "Assets/Game/Scripts/Upgrade/PlayerMoveSpeedUpgrade.h"
#include "Assets/Game/Scripts/Upgrade/PlayerSoldierBuyUpgrade.h"

namespace Assets::Game::Scripts::Humans::Player::Recruited {

namespace {

// Height stays frozen even on the move, so physics can shift the body only in the horizontal
// plane.
constexpr engine::RigidbodyConstraints kMovingConstraints =
    engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;

} // namespace

void PlayerRecruitedController::SetFollowingBody(engine::Rigidbody* followingBody) {
    // A new leader (the chain re-linked round a fallen soldier) is joined by the straight line.
    if (followingRb.get() != followingBody) {
        _trail.Clear();
    }
    followingRb = followingBody;
}

void PlayerRecruitedController::Moving(engine::Vector3 /*newPosition*/, float animStartOffsetValue) {
    // A reported lag of 0.05 gives no run and the minimum speed of 0.6, while a lag of 3 runs at
    // the maximum of 1.
    playerAnimatorController->SetRunBool(animStartOffsetValue > kRunLagThreshold);
    playerAnimatorController->SetMoveSpeed(std::clamp(animStartOffsetValue, kMinRunSpeed, kMaxRunSpeed));
    RbMovingConstraints();
}

void PlayerRecruitedController::MovingStop() {
    playerAnimatorController->SetRunBool(false);
    RbStandartConstraints();
}

void PlayerRecruitedController::RbMovingConstraints() {
    rb->constraints = kMovingConstraints;
}

void PlayerRecruitedController::RbStandartConstraints() {
    rb->constraints = engine::RigidbodyConstraints::FreezeAll;
}

void PlayerRecruitedController::SetTarget(engine::Ref<Capturable::Health> target) {
    // A living target sticks: offers of another enemy are ignored until it dies or a null offer
    // clears it, so the soldier does not switch aim whenever the order of enemies in range
    // changes.
    if ((_target && !target) || !_target || !_target->IsAlive()) {
        _target = target;
    }
}

engine::Ref<Capturable::Health> PlayerRecruitedController::GetTarget() {
    return _target;
}

engine::Vector3 PlayerRecruitedController::GetTargetDirection() const {
    return _target ? _target->transform()->position() - transform()->position() : engine::Vector3::zero();
}

void PlayerRecruitedController::Rotate(engine::Vector3 direction, bool isTweened) {
    if (isTweened) {
        engine::Tween::Rotate(transform(), direction, kTweenedTurnSeconds);
        return;
    }
    // The factor is a share of the turn still left, not a fixed angle: at a step of 0.02 s it is
    // 20 × 0.02 = 0.4, so the turn slows as it nears the direction.
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(),
                                                       engine::Quaternion::LookRotation(direction),
                                                       kTurnRate * engine::Time::deltaTime()));
}

void PlayerRecruitedController::Rotate() {
    if (!followingRb) {
        return;
    }
    const engine::Vector3 toLeader =
        (followingRb->transform()->position() - transform()->position()).normalized();
    // A zero look direction would snap the soldier to face world forward.
    if (toLeader != engine::Vector3::zero()) {
        // The rotation is rebuilt only when the direction has changed, and the cached one is
        // applied again otherwise.
        if (!_lookDirection || !engine::SameBits(*_lookDirection, toLeader)) {
            _lookDirection = toLeader;
            _lookRotation = engine::Quaternion::LookRotation(toLeader);
        }
        transform()->SetRotation(_lookRotation);
    }
}

void PlayerRecruitedController::RotateModel(engine::Vector3 newRotation) {
    _modelTurn.To(*_modelTransform, newRotation, kModelTurnSeconds);
}

void PlayerRecruitedController::Fired() {
    // The target can be cleared between the firing trigger and this call, and the shot needs its
    // transform to aim at.
    if (!_target) {
        return;
    }
    _weapon->FireBullet(GunType::Rifle, _weapon->spawnPoint, _target->transform(), HumanType::Player,
                        Gameplaymanagernew::Instance->BulletInteractionToEnemyLayerMask);
}

void PlayerRecruitedController::Die() {
    // _isAlive is false until Start has run, so a call before that does nothing either.
    if (!_isAlive) {
        return;
    }
    _isAlive = false;
    _isFighting = false;
    playerAnimatorController->SetDieTrigger();
    DisappearAfterDie();
    transform()->SetParent(nullptr, true);

    const engine::Ref<GroupMember> member = GetComponent<GroupMember>();
    if (!member) {
        return;
    }
    // The squad is noted before the member is removed, because the delayed call needs it. Both are
    // captured as references and tested again there, since either object may be gone by then, and
    // AttachedGroup is cleared only after the squad has reorganised.
    const engine::Ref<engine::Transform> squad = member->AttachedGroup;
    member->RemoveMeFromGroupController();
    // The chain keeps pointing at this body for one more frame, as the squad expects.
    engine::Tweens::DelayedCall(
        engine::Time::unscaledDeltaTime(),
        [member, squad] {
            if (squad) {
                if (auto* group = squad->GetComponent<GroupControllerPlayer>()) {
                    group->OnReOrganizeMembersSettings();
                }
            }
            if (member) {
                member->AttachedGroup = nullptr;
            }
        },
        true);
}

void PlayerRecruitedController::DisappearAfterDie() {
    const engine::Ref<engine::Transform> body = transform();
    engine::Tweens::DelayedCall(
        kSinkDelay,
        [body] {
            if (body) {
                // The height is read when the delay ends, not at death, so a body then at a local
                // height of 0 sinks to -5.
                engine::Tween::LocalMoveY(body.get(), body->localPosition().y - kSinkDepth, kSinkSeconds)
                    .IgnoreTimeScale();
            }
        },
        true);
}

void PlayerRecruitedController::DecreaseBuySoldierUpgradeLevel() {
    Upgrade::PlayerSoldierBuyUpgrade::Instance->DecreaseCurrentLevel();
}

void PlayerRecruitedController::MoveWithNavmesh(engine::Vector3 /*targetPosition*/) {
    throw engine::NotImplementedError("PlayerRecruitedController does not walk the navigation mesh");
}

void PlayerRecruitedController::SetDestinationBase(Zone::ZoneController* /*destinationBase*/) {
    throw engine::NotImplementedError("PlayerRecruitedController is not sent to bases");
}

void PlayerRecruitedController::Awake() {
    rb = GetComponent<engine::Rigidbody>();
}

void PlayerRecruitedController::Start() {
    _isAlive = true;
}

void PlayerRecruitedController::FixedUpdate() {
    if (!_isAlive) {
        return;
    }
    // Movement comes before the target branch, which returns early; placed after it, a soldier
    // with a target would stop following.
    MovementBalance();
    if (_target) {
        _isFighting = true;
        RotateModel(kFightingModelRotation);
        playerAnimatorController->SetFiringTrigger();
        Rotate(GetTargetDirection(), false);
        return;
    }
    _isFighting = false;
    RotateModel(kFollowingModelRotation);
    Rotate();
    if (!JoystickValues::Instance->IsMoving()) {
        playerAnimatorController->SetIdleTrigger(false);
    }
}

void PlayerRecruitedController::MovementBalance() {
    if (!followingRb) {
        return;
    }
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 leader = followingRb->transform()->position();
    // After a clear, this first point is the leader's present position, so the path starts as a
    // straight line to him.
    _trail.Record(leader);
    // Measured along the trail, so a soldier on a bend keeps to the line its leader ran.
    const float lag = _trail.Length(position, leader);
    if (lag <= kCloseUpDistance) {
        MovingStop();
        return;
    }
    const float speed = Upgrade::PlayerMoveSpeedUpgrade::Instance->GetCurrentLevelValues().CurrentValue;
    // At a step of 0.02 s and a speed of 6, t is 0.02, so a lag of 10 units closes by 0.2 in this
    // step. The move shrinks with the lag, and the clamp keeps it between nothing and the whole
    // lag.
    const float t = std::clamp(engine::Time::deltaTime() * speed / kCloseUpSpeedDivisor, 0.0f, 1.0f);
    transform()->SetPosition(_trail.Advance(position, leader, lag * t));
    // With the joystick at rest the constraints are frozen again, while the soldier goes on
    // closing up through its transform until the lag is within kCloseUpDistance.
    if (!JoystickValues::Instance->IsMoving()) {
        RbStandartConstraints();
    }
}

} // namespace Assets::Game::Scripts::Humans::Player::Recruited
