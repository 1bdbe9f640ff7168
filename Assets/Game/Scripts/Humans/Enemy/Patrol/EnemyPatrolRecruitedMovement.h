#pragma once

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Humans/MoveControllerBase.h"
#include "Assets/Game/Scripts/Interfaces/IMoveableCharacter.h"
#include "Assets/Game/Scripts/Interfaces/IRotateableCharacter.h"

namespace Assets::Game::Scripts::Humans::Enemy::Patrol {

// The walking half of a patrol recruit built from two components (EnemyPatrolRecruitedFighting
// is the other): takes its orders through SetValuesFromCommander and closes the order's window as
// soon as it has arrived and stopped.
class EnemyPatrolRecruitedMovement : public MoveControllerBase,
                                     public Interfaces::IMoveableCharacter,
                                     public Interfaces::IRotateableCharacter {
public:
    static constexpr float kMoveSpeed = 0.75f;

    engine::Vector3 _targetPoint;
    engine::Ref<engine::NavMeshAgent> _agent;
    bool _canMove = false;
    float timer = 0.0f;
    float waitForPatrol = 0.0f;

    void SetValuesFromCommander(engine::Vector3 point, float wait);
    void Move() override;
    void Rotate(engine::Vector3 direction, bool isTweened) override;
    void SetMoveAnimationSpeedMultiplier();
    bool IsRunning() const;
    bool IsMovingOnNavmesh() const;
    bool HasPath() const;
    bool HasPathCompleted() const;
    engine::Vector3 GetRandomPointOnDestinationPoint(engine::Vector3 point) const;
    void WaitForMovementTimer(float elapsed);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

} // namespace Assets::Game::Scripts::Humans::Enemy::Patrol
