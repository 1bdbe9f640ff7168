#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/AttackType.h"
#include "Assets/Game/Scripts/GunType.h"
#include "Assets/Game/Scripts/HumanType.h"

namespace Assets::Game::Scripts::Fighting {

// The only way any character shoots: one pooled bullet per call, aimed at the caller's target.
// Holds no rate of fire (the attack animation's) and no range (the sensing component's).
class WeaponRifle : public engine::Behaviour {
public:
    static constexpr float kDisappearDelay = 3.0f; // seconds, unscaled
    // Push given to a dropped weapon, whole numbers drawn from [min, max) per axis.
    static constexpr int kDropForceMinX = -200, kDropForceMaxX = 200;
    static constexpr int kDropForceMinY = 200, kDropForceMaxY = 300;
    static constexpr int kDropForceMinZ = -200, kDropForceMaxZ = 200;

    engine::Ref<engine::Transform> spawnPoint;
    float fireRate = 0.0f;
    float gunPower = 10.0f; // damage of one bullet
    AttackType attackType = AttackType::Range;
    engine::Ref<engine::Collider> weaponCollider;

    // Nothing happens for a melee weapon or when the pool has no bullet.
    void FireBullet(GunType gunType, engine::Ref<engine::Transform> muzzle,
                    engine::Ref<engine::Transform> target, HumanType humanType,
                    engine::LayerMask targetLayerMask);
    void DropWeapon();
    void WeaponDisappearSequence();

    void Start() override;
};

} // namespace Assets::Game::Scripts::Fighting
