/*
 * Flies a pooled bullet in a straight line towards its target and deals its damage once. After
 * SetInitialValues, the first FixedUpdate fixes the direction; each step then looks ahead with a
 * ray and either moves on or ends in TouchAndDestroy, which OnTriggerEnter can also reach.
 * InvokeWaitForDisable returns the bullet to the pool, and OnDisable clears the shot's state for
 * the next use.
 */
#include "Assets/Game/Scripts/Fighting/BulletScript.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Fighting/HitParticle.h"
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"

namespace Assets::Game::Scripts::Fighting {

using Managers::ObjectPooling;

// Needed before the first FixedUpdate, which retires a bullet without a target. ResetAmmo keeps
// power, mask and shooter, so set them for each shot.
void BulletScript::SetInitialValues(engine::Ref<engine::Transform> target, float power,
                                    engine::LayerMask mask, HumanType firedBy) {
    targetTransform = target;
    ammoPower = power;
    bulletInteractionLayerMask = mask;
    firedByHuman = firedBy;
}

void BulletScript::GoToTarget(engine::Ref<engine::Transform> target) {
    if (!target) {
        InvokeWaitForDisable();
        return;
    }
    if (IsRaycastInteractedWithTarget()) {
        // Whatever the ray struck, the damage goes to the target.
        transform()->SetPosition(target->position());
        TouchAndDestroy(target);
        return;
    }
    MoveBullet();
}

void BulletScript::MoveBullet() {
    transform()->SetPosition(transform()->position() +
                             ammoDirection * (engine::Time::fixedDeltaTime() * bulletSpeed));
}

bool BulletScript::IsRaycastInteractedWithTarget() {
    hit = engine::RaycastHit{};
    // The direction has length 1, so at a step of 0.02 s and speed 50 the bullet moves 1 unit and
    // the ray reaches kLookAheadSteps units.
    const float length =
        ammoDirection.magnitude() * engine::Time::fixedDeltaTime() * bulletSpeed * kLookAheadSteps;
    return engine::Physics::Raycast(transform()->position(), ammoDirection, hit, length,
                                    bulletInteractionLayerMask);
}

engine::Vector3 BulletScript::GetAmmoDirection() {
    virtualTargetPosition = targetTransform->position() + engine::Vector3(0.0f, kAimHeight, 0.0f);
    return (virtualTargetPosition - transform()->position()).normalized();
}

void BulletScript::TouchAndDestroy(engine::Ref<engine::Transform> other) {
    // A zero point means no ray hit, as when a trigger contact brought us here; the other object's
    // position is used then.
    transform()->SetPosition(hit.point != engine::Vector3::zero() ? hit.point : other->position());
    // The bullet stays active until the delayed call below, so a second contact may arrive; only
    // the first does damage.
    if (!hasHit) {
        hasHit = true;
        if (auto* health = other->gameObject()->GetComponent<Capturable::Health>()) {
            health->GetHit(ammoPower);
        }
    }
    if (engine::ParticleSystem* effect = ExplodeParticle.get()) {
        effect->Play();
        // Detached, so that the effect is not switched off with the bullet.
        effect->transform()->SetParent(nullptr, true);
    }
    Invoke("InvokeWaitForDisable", engine::Time::fixedDeltaTime());
}

void BulletScript::InvokeWaitForDisable() {
    if (!ObjectPooling::Instance) {
        // A bullet with no pool to go back to just stops.
        gameObject()->SetActive(false);
        return;
    }
    ObjectPooling& pool = *ObjectPooling::Instance;
    engine::ParticleSystem* effect = ExplodeParticle.get();
    // Only an effect still attached goes back with the bullet; one released by a hit is left
    // alone.
    if (effect != nullptr && effect->transform()->parent() == transform() &&
        effect->GetComponent<HitParticle>() != nullptr) {
        pool.SendObjectToPool(effect->gameObject(), HitParticle::kPoolKey);
    }
    pool.SendObjectToPool(gameObject(), kPoolKey);
}

void BulletScript::ResetAmmo() {
    targetTransform = nullptr;
    ammoDirection = engine::Vector3::zero();
    // Drops the pending lifetime call, which would otherwise cut short the bullet's next flight.
    CancelInvoke();
    ExplodeParticle = nullptr;
    hasHit = false;
    hit = engine::RaycastHit{};
}

void BulletScript::OnEnable() {
    if (engine::ParticleSystem* trail = ammoTrail.get()) {
        trail->Play();
    }
    // Retires a bullet that hits nothing.
    Invoke("InvokeWaitForDisable", kLifetime);
}

void BulletScript::FixedUpdate() {
    // A near-zero direction means not yet aimed. Aiming happens once per shot, so the bullet does
    // not curve after a moving target.
    if (ammoDirection.sqrMagnitude() < kUnsetDirection) {
        if (!targetTransform) {
            InvokeWaitForDisable();
            return;
        }
        ammoDirection = GetAmmoDirection();
    }
    GoToTarget(targetTransform);
}

void BulletScript::OnDisable() {
    ResetAmmo();
}

void BulletScript::OnTriggerEnter(engine::Collider& other) {
    // A trigger volume (a zone's capture sphere) is no cover: a shot fired inside a zone would
    // otherwise end where it starts.
    if (!other.isTrigger && bulletInteractionLayerMask.Contains(other.gameObject()->layer())) {
        TouchAndDestroy(other.transform());
    }
}

} // namespace Assets::Game::Scripts::Fighting
