/*
 * Stateless helpers for enemy fighters: callers keep the target, agent and weapon and pass them in
 * at each call. TakesOffer settles which target is held, DirectionTo and Face turn the soldier
 * towards it, and Shoot fires at it. The agent tests tell when a new destination may be given.
 */
#include "Assets/Game/Scripts/Humans/Enemy/EnemySoldier.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Gameplaymanagernew.h"

namespace Assets::Game::Scripts::Humans::Enemy::EnemySoldier {

bool TakesOffer(const engine::Ref<Capturable::Health>& current,
                const engine::Ref<Capturable::Health>& offer) {
    // With A alive, an offer of B is refused and an empty offer clears A; once A is dead, B is
    // taken. The null tests come first so that IsAlive is called on an existing target.
    return !current || !offer || !current->IsAlive();
}

engine::Vector3 DirectionTo(const engine::Transform& self, const engine::Ref<Capturable::Health>& target) {
    return target ? target->transform()->position() - self.position() : engine::Vector3::zero();
}

void Face(engine::Transform& self, engine::Vector3 direction, float rate) {
    if (direction == engine::Vector3::zero()) {
        return;
    }
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(direction);
    // Already facing it: setting the same rotation again would only re-pose the whole rig.
    if (engine::Quaternion::Angle(self.rotation(), wanted) <= kFacedDegrees) {
        return;
    }
    // Each call covers a share of the remaining angle: at rate 20 and a step of 0.02 s the factor
    // is 0.4, so 90 degrees shrink to 54 and then to 32.4.
    self.SetRotation(engine::Quaternion::Slerp(self.rotation(), wanted, rate * engine::Time::deltaTime()));
}

void Shoot(Fighting::WeaponRifle& weapon, const engine::Ref<Capturable::Health>& target) {
    if (!target) {
        return;
    }
    weapon.FireBullet(GunType::Rifle, weapon.spawnPoint, target->transform(), HumanType::Enemy,
                      Gameplaymanagernew::Instance->BulletInteractionToPlayerLayerMask);
}

void SinkLater(engine::Transform& body, float seconds) {
    // The callback holds a Ref and tests it, as the body may be destroyed during the delay and a
    // bare reference would then dangle.
    const engine::Ref<engine::Transform> ref = &body;
    engine::Tweens::DelayedCall(
        kSinkDelay,
        [ref, seconds] {
            if (ref) {
                engine::Tween::LocalMoveY(ref.get(), ref->position().y - kSinkDepth, seconds)
                    .IgnoreTimeScale();
            }
        },
        true);
}

void SwitchOffColliders(engine::GameObject& body) {
    for (engine::Collider* collider : body.GetComponents<engine::Collider>()) {
        collider->SetEnabled(false);
    }
}

bool IsMovingOnNavmesh(const engine::NavMeshAgent& agent) {
    return agent.hasPath() && agent.pathStatus() != engine::NavMeshPathStatus::PathComplete;
}

bool HasPathCompleted(const engine::NavMeshAgent& agent) {
    return agent.pathStatus() == engine::NavMeshPathStatus::PathComplete;
}

bool IsRunning(const engine::NavMeshAgent& agent) {
    return agent.velocity() != engine::Vector3::zero();
}

bool CanBeSent(const engine::NavMeshAgent& agent) {
    // A complete path is one that reaches its goal, not one already walked, so an agent still on
    // its way passes too and the caller has to set the pace.
    return agent.isActiveAndEnabled() && agent.isOnNavMesh() && (!agent.hasPath() || HasPathCompleted(agent));
}

} // namespace Assets::Game::Scripts::Humans::Enemy::EnemySoldier
