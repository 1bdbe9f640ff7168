#pragma once

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

#include "Assets/Game/Scripts/Fighting/AmmoBase.h"
#include "Assets/Game/Scripts/GunType.h"
#include "Assets/Game/Scripts/HumanType.h"

namespace Assets::Game::Scripts::Fighting {

// The pooled bullet: flies straight along the direction fixed at its first physics step, looks
// kLookAheadSteps steps ahead, deals its power once per flight and goes back to the pool after a
// hit (one step later), after kLifetime seconds (scaled) or when its target is gone.
class BulletScript : public AmmoBase {
public:
    static inline const std::string kPoolKey = "Bullet";
    static constexpr float kLifetime = 2.0f; // seconds, scaled
    // World units above the target's origin: chest height of this game's characters (soldiers
    // stand 1.35 tall, the commander 1.6). Aimed higher, a shot passes over a soldier's helmet.
    static constexpr float kAimHeight = 1.0f;
    static constexpr float kLookAheadSteps = 3.0f;   // physics steps of flight
    static constexpr float kUnsetDirection = 1e-10f; // squared length below which no direction is set

    engine::Ref<engine::ParticleSystem> ammoTrail;
    engine::Ref<engine::Transform> AmmoModel;
    float bulletSpeed = 30.0f; // world units per second
    engine::Ref<engine::ParticleSystem> ExplodeParticle;
    float ammoPower = 0.0f;
    engine::Ref<engine::Transform> targetTransform;
    engine::LayerMask bulletInteractionLayerMask;
    HumanType firedByHuman = HumanType::Player;
    engine::Vector3 ammoDirection = engine::Vector3::zero();
    engine::Vector3 virtualTargetPosition = engine::Vector3::zero();
    engine::RaycastHit hit;
    GunType gunType = GunType::Rifle;
    bool Unpooled = false;
    bool hasHit = false;

    void SetInitialValues(engine::Ref<engine::Transform> target, float power, engine::LayerMask mask,
                          HumanType firedBy);
    void GoToTarget(engine::Ref<engine::Transform> target) override;
    void MoveBullet() override;
    bool IsRaycastInteractedWithTarget();
    engine::Vector3 GetAmmoDirection();
    void TouchAndDestroy(engine::Ref<engine::Transform> other);
    // Also takes home a hit effect that still rides on the bullet, which would otherwise be
    // stranded inside the bullet's pool slot.
    void InvokeWaitForDisable() override;
    void ResetAmmo() override;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Assets::Game::Scripts::Fighting
