#pragma once

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"
#include "Assets/Game/Scripts/HumanState.h"
#include "Assets/Game/Scripts/Humans/ModelTurn.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Interfaces/IDieable.h"
#include "Assets/Game/Scripts/Interfaces/IFightingTarget.h"
#include "Assets/Game/Scripts/Interfaces/IRotateableCharacter.h"

namespace Assets::Game::Scripts::Humans::Enemy::Patrol {

// A patrol recruit that walks and fights: each order from the group gives it a spot of its own
// near the commander's destination, which it (re)sends itself to during the order's wait window;
// with an opponent in range it stops and shoots.
class EnemyPatrolRecruitedController : public engine::Behaviour,
                                       public Interfaces::IRotateableCharacter,
                                       public Interfaces::IFightingTarget,
                                       public Interfaces::IDieable {
public:
    static constexpr float kMoveSpeed = 0.75f;
    static constexpr float kSinkSeconds = 1.0f;

    ::HumanState HumanState = ::HumanState::Idle;
    engine::Ref<Fighting::WeaponRifle> _weapon;
    engine::Ref<engine::Transform> _modelTransform;
    engine::Ref<PlayerAnimatorController> playerAnimatorController;
    engine::Ref<Capturable::Health> _target;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Vector3 _targetPoint;
    engine::Ref<engine::NavMeshAgent> _agent;
    bool _isFighting = false;
    bool _canMove = false;
    bool _isAlive = true;
    float timer = 0.0f;
    float waitForPatrol = 0.0f;

    void SetValuesFromCommander(engine::Vector3 point, float wait);
    engine::Vector3 GetRandomPointOnDestinationPoint(engine::Vector3 point) const;
    void ChangeState(::HumanState state);
    bool IsInState(::HumanState state) const { return HumanState == state; }
    void SetTarget(engine::Ref<Capturable::Health> target) override;
    engine::Ref<Capturable::Health> GetTarget() override { return _target; }
    void Fire();
    void Fired();
    void Move();
    void Rotate(engine::Vector3 direction, bool isTweened) override;
    void RotateModel(engine::Vector3 rotation);
    engine::Vector3 GetTargetDirection() const;
    void Die() override;
    void DisappearAfterDie() override;
    void FreezeAll();
    bool IsMovingOnNavmesh() const;
    bool HasPath() const;
    bool HasPathCompleted() const;
    bool IsRunning() const;
    void SetMoveAnimationSpeedMultiplier();
    // The order's window: the recruit may (re)send itself only while timer is below waitForPatrol.
    void WaitForMovementTimer(float elapsed);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    ModelTurn _modelTurn;
};

} // namespace Assets::Game::Scripts::Humans::Enemy::Patrol
