#pragma once

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Humans/MoveControllerBase.h"
#include "Assets/Game/Scripts/Interfaces/IMoveableCharacter.h"
#include "Assets/Game/Scripts/Interfaces/IRotateableCharacter.h"

namespace Assets::Game::Scripts::Humans::Enemy::Smart {

// A smart group's member: walks to its own spot near each destination its group passes on, and
// may resend itself there for the whole wait window.
class EnemySmartRecruitedMovement : public MoveControllerBase,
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
    engine::Vector3 GetRandomPointOnDestinationPoint(engine::Vector3 point) const;
    void Move() override;
    void Rotate(engine::Vector3 direction, bool isTweened) override;
    void SetMoveAnimationSpeedMultiplier();
    void WaitForMovementTimer(float elapsed);
    bool IsMovingOnNavmesh() const;
    bool HasPath() const;
    bool HasPathCompleted() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

} // namespace Assets::Game::Scripts::Humans::Enemy::Smart
