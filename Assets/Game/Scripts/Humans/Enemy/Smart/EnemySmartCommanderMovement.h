/*
 * Declares a leader whose walks are paced by a pause timer and announced through an event. The
 * radii, the pause and the centre transform are inputs that the class only reads; _canMove, timer
 * and _targetPoint are working state.
 */
#pragma once

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Humans/MoveControllerBase.h"
#include "Assets/Game/Scripts/Interfaces/IMoveableCharacter.h"
#include "Assets/Game/Scripts/Interfaces/IRotateableCharacter.h"

namespace Assets::Game::Scripts::Humans::Enemy::Smart {

// A smart group's leader: wanders like a patrol commander and tells the group each destination,
// with no fighting of its own.
class EnemySmartCommanderMovement : public MoveControllerBase,
                                    public Interfaces::IMoveableCharacter,
                                    public Interfaces::IRotateableCharacter {
public:
    static constexpr float kMoveSpeed = 1.0f;

    // With both radii at 0 the offset is zero, so the leader goes to the mesh point nearest the
    // centre.
    std::int32_t _minMovementRadius = 0;
    std::int32_t _maxMovementRadius = 0;
    // Carries the destination and the pause in seconds, and is raised before the leader's own
    // agent is sent.
    engine::Event<engine::Vector3, float> CommanderMovingEvent;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Vector3 _targetPoint;
    // Centre of the wandering; it must be set before the first Move that picks a point.
    engine::Ref<engine::Transform> _enemyPackPatrolTransform;
    bool _canMove = false;
    float timer = 0.0f;
    float moveTimeOffset = 5.0f;

    void Move() override;
    void Rotate(engine::Vector3 direction, bool isTweened) override;
    void SetMoveAnimationSpeedMultiplier();
    void WaitForMovementTimer(float elapsed);
    bool IsMovingOnNavmesh() const;
    bool HasPath() const;
    bool HasPathCompleted() const;
    engine::Vector3 GetAvailableDestinationPoint(std::int32_t minRadius, std::int32_t maxRadius) const;
    engine::Vector3 GetRandomPointAroundStartPosition(std::int32_t minRadius, std::int32_t maxRadius) const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

} // namespace Assets::Game::Scripts::Humans::Enemy::Smart
