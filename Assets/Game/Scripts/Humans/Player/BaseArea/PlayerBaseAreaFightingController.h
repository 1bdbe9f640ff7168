/*
 * Holds a base guard's tuning values, scene references and life state, and exposes it through the
 * rotating, dying and targeting interfaces. Start looks up the physics and navigation components
 * on the same object, while the weapon, model and animator references are not assigned by this
 * class.
 */
#pragma once

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"
#include "Assets/Game/Scripts/Humans/ModelTurn.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Interfaces/IDieable.h"
#include "Assets/Game/Scripts/Interfaces/IFightingTarget.h"
#include "Assets/Game/Scripts/Interfaces/IRotateableCharacter.h"

namespace Assets::Game::Scripts::Humans::Player::BaseArea {

// A stationary soldier guarding a base the player holds: turns to whatever enemy its senses offer
// (it takes every offer) and shoots it; dead, it falls, sinks and is removed.
class PlayerBaseAreaFightingController : public engine::Behaviour,
                                         public Interfaces::IRotateableCharacter,
                                         public Interfaces::IDieable,
                                         public Interfaces::IFightingTarget {
public:
    // Slerp factor per second; Rotate multiplies it by the frame or step time.
    static constexpr float kTurnRate = 20.0f;
    static constexpr float kTweenedTurnSeconds = 0.25f;
    static constexpr float kModelTurnSeconds = 0.15f;
    static constexpr float kSinkDelay = 10.0f; // real seconds
    static constexpr float kSinkDepth = 1.0f;
    static constexpr float kSinkSeconds = 2.0f;
    static inline const engine::Vector3 kFightingModelRotation{0.0f, 40.0f, 0.0f};

    engine::Ref<Fighting::WeaponRifle> _weapon;
    engine::Ref<engine::Transform> _modelTransform;
    engine::Ref<PlayerAnimatorController> playerAnimatorController;
    // While the guard lives, each SetTarget replaces this, even with null or when the current
    // target is still alive.
    engine::Ref<Capturable::Health> _target;
    engine::Ref<engine::NavMeshAgent> _agent;
    // Once Die clears it, SetTarget and FixedUpdate do nothing; Fired checks only the target.
    bool _isAlive = true;
    engine::Ref<engine::Rigidbody> _rb;
    // May be null, like the agent: Die tests both before switching them off.
    engine::Ref<engine::Collider> _collider;

    void SetTarget(engine::Ref<Capturable::Health> target) override;
    engine::Ref<Capturable::Health> GetTarget() override { return _target; }
    engine::Vector3 GetTargetDirection() const;
    void Rotate(engine::Vector3 direction, bool isTweened) override;
    void RotateModel(engine::Vector3 newRotation);
    void Fire();
    void Fired();
    void Die() override;
    void DisappearAfterDie() override;

    void Start() override;
    void FixedUpdate() override;

private:
    // Remembers the model's goal, so repeated offers of a target do not restart the same turn.
    ModelTurn _modelTurn;
};

} // namespace Assets::Game::Scripts::Humans::Player::BaseArea
