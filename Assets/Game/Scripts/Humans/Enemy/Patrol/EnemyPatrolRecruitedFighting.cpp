/*
 * Keeps a soldier turned towards its target and splits a shot in two: Fire sets the animation
 * trigger, Fired uses the weapon. Targets come in through SetTarget, and FixedUpdate then turns
 * the soldier each physics step for as long as one is held. Nothing here walks the soldier or
 * tracks a state.
 */
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedFighting.h"

#include "engine/core/Errors.h"
#include "engine/tween/Tween.h"

#include "Assets/Game/Scripts/Humans/Enemy/EnemySoldier.h"

namespace Assets::Game::Scripts::Humans::Enemy::Patrol {

namespace Soldier = EnemySoldier;

void EnemyPatrolRecruitedFighting::SetTarget(engine::Ref<Capturable::Health> target) {
    if (target) {
        Fire();
    }
    // An empty offer skips the trigger but still reaches this rule.
    if (Soldier::TakesOffer(_target, target)) {
        _target = target;
    }
}

void EnemyPatrolRecruitedFighting::Fire() {
    playerAnimatorController->SetFiringTrigger();
}

void EnemyPatrolRecruitedFighting::Fired() {
    Soldier::Shoot(*_weapon, _target);
}

void EnemyPatrolRecruitedFighting::Rotate(engine::Vector3 direction, bool isTweened) {
    if (isTweened) {
        engine::Tween::Rotate(transform(), direction, Soldier::kFightingTweenSeconds);
        return;
    }
    Soldier::Face(*transform(), direction, Soldier::kFightingTurnRate);
}

void EnemyPatrolRecruitedFighting::RotateModel(engine::Vector3 rotation) {
    _modelTurn.To(*_modelTransform, rotation, Soldier::kModelTurnSeconds);
}

engine::Vector3 EnemyPatrolRecruitedFighting::GetTargetDirection() const {
    // The result is not normalised: from (0, 0, 0) to (3, 0, 4) it is (3, 0, 4), with length 5.
    return _target->transform()->position() - transform()->position();
}

void EnemyPatrolRecruitedFighting::Die() {
    throw engine::NotImplementedError(
        "EnemyPatrolRecruitedFighting leaves dying to the soldier's controller");
}

void EnemyPatrolRecruitedFighting::DisappearAfterDie() {
    throw engine::NotImplementedError(
        "EnemyPatrolRecruitedFighting leaves sinking to the soldier's controller");
}

void EnemyPatrolRecruitedFighting::FixedUpdate() {
    // GetTargetDirection needs a target, so this test must come first.
    if (_target) {
        Rotate(GetTargetDirection(), false);
    }
}

} // namespace Assets::Game::Scripts::Humans::Enemy::Patrol
