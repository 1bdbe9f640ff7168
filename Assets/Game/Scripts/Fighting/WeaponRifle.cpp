/*
 * Fires pooled bullets and throws the weapon away when its holder lets go of it. FireBullet places
 * a bullet at the muzzle, hands it target, power, mask and shooter, and then hangs a pooled hit
 * effect on it as a child. DropWeapon needs the collider that Start caches, and it ends by
 * scheduling the weapon's deactivation.
 */
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Fighting/BulletScript.h"
#include "Assets/Game/Scripts/Fighting/HitParticle.h"
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"
#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Fighting {

using Managers::ObjectPooling;

namespace {

// Gun types other than Rifle take their effects from the tag pool, which this game does not
// configure; they fire without an effect.
engine::GameObject* TakeHitEffect(GunType gunType) {
    if (gunType != GunType::Rifle) {
        return nullptr;
    }
    return ObjectPooling::Instance->GetObjectFromPool(HitParticle::kPoolKey);
}

} // namespace

void WeaponRifle::FireBullet(GunType gunType, engine::Ref<engine::Transform> muzzle,
                             engine::Ref<engine::Transform> target, HumanType humanType,
                             engine::LayerMask targetLayerMask) {
    if (attackType != AttackType::Range) {
        return;
    }
    ObjectPooling& pool = *ObjectPooling::Instance;
    engine::GameObject* bulletObject = pool.GetObjectFromPool(BulletScript::kPoolKey);
    if (bulletObject == nullptr) {
        return;
    }
    auto* bullet = bulletObject->GetComponent<BulletScript>();
    if (bullet == nullptr) {
        // An object without the script could not bring itself home, so it goes back before the
        // throw.
        pool.SendObjectToPool(bulletObject, BulletScript::kPoolKey);
        throw engine::MissingReferenceError("the \"Bullet\" pool template has no BulletScript");
    }

    engine::Transform* bulletTransform = bulletObject->transform();
    bulletTransform->SetParent(nullptr, true);
    bulletTransform->SetPosition(muzzle->position());
    // Only the yaw comes from the muzzle: own angles (0, 10, 0) and a muzzle yaw of 90 give (0,
    // 90, 0), so a muzzle tilted up or down does not tilt the bullet.
    const engine::Vector3 own = bulletTransform->eulerAngles();
    bulletTransform->SetEulerAngles({own.x, muzzle->eulerAngles().y, own.z});
    bullet->SetInitialValues(target, gunPower, targetLayerMask, humanType);
    GameSound::PlaySound(GameSound::kShot);

    // A bullet that still carries an effect keeps it; overwriting the reference would leave the
    // old effect attached with nothing to return it.
    if (bullet->ExplodeParticle) {
        return;
    }
    engine::GameObject* effect = TakeHitEffect(gunType);
    if (effect == nullptr) {
        return;
    }
    effect->transform()->SetParent(bulletTransform, true);
    effect->transform()->SetLocalPosition(engine::Vector3::zero());
    bullet->ExplodeParticle = effect->GetComponent<engine::ParticleSystem>();
    effect->SetActive(true);
}

void WeaponRifle::DropWeapon() {
    weaponCollider->SetEnabled(true);
    auto* body = gameObject()->AddComponent<engine::Rigidbody>();
    // Drawn one axis at a time so the push repeats exactly under a fixed seed.
    const int x = engine::Random::Range(kDropForceMinX, kDropForceMaxX);
    // The upper bound is excluded, so y runs from 200 to 299 and the push always has an upward
    // part, while x and z may point either way.
    const int y = engine::Random::Range(kDropForceMinY, kDropForceMaxY);
    const int z = engine::Random::Range(kDropForceMinZ, kDropForceMaxZ);
    body->AddForce(engine::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
    transform()->SetParent(nullptr, true);
    WeaponDisappearSequence();
}

void WeaponRifle::WeaponDisappearSequence() {
    // The weapon may be destroyed during the delay, so the callback holds a Ref and tests it
    // instead of keeping a raw pointer.
    engine::Ref<engine::GameObject> weapon = gameObject();
    engine::Tweens::DelayedCall(
        kDisappearDelay,
        [weapon] {
            if (engine::GameObject* object = weapon.get()) {
                object->SetActive(false);
            }
        },
        true);
}

void WeaponRifle::Start() {
    weaponCollider = GetComponent<engine::Collider>();
}

} // namespace Assets::Game::Scripts::Fighting
