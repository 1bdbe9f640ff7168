/*
 * Declares the patrol leader, who joins sensing, walking, shooting and dying in one component.
 * Other components reach him through the interfaces: targets come in by SetTarget and death by
 * Die, while destinations go out through CommanderMovingEvent. The public fields are his whole
 * working state apart from the model turn, and _target and HumanState together decide what he does
 * on a step.
 */
#pragma once

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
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
#include "Assets/Game/Scripts/Interfaces/IMoveableCharacter.h"
#include "Assets/Game/Scripts/Interfaces/IRotateableCharacter.h"

namespace Assets::Game::Scripts::Humans::Player {
// A forward declaration is enough for the Ref below; the source file includes the full type, which
// GetComponent needs.
class GroupControllerPlayer;
} // namespace Assets::Game::Scripts::Humans::Player

namespace Assets::Game::Scripts::Humans::Enemy::Patrol {

// Leads a patrol around its centre: every moveTimeOffset seconds (game time) he picks a reachable
// point near the centre, walks there and tells his group; with an opponent in range he stops and
// shoots until none is left. The state is chosen every frame and acted on every physics step.
class EnemyPatrolCommanderController : public engine::Behaviour,
                                       public Interfaces::IMoveableCharacter,
                                       public Interfaces::IRotateableCharacter,
                                       public Interfaces::IFightingTarget,
                                       public Interfaces::IDieable {
public:
    // Length of the sinking itself, which starts only after EnemySoldier::kSinkDelay: 10 s of
    // delay plus 1 s of sinking puts the body down 11 s after death.
    static constexpr float kSinkSeconds = 1.0f;

    ::HumanState HumanState = ::HumanState::Idle;
    // Bounds of the distance from the patrol centre, handed to PatrolDestinations as whole
    // numbers.
    std::int32_t _minMovementRadius = 0;
    std::int32_t _maxMovementRadius = 0;
    // Carries the chosen destination and moveTimeOffset, and is raised just before the commander's
    // own agent is sent.
    engine::Event<engine::Vector3, float> CommanderMovingEvent;
    engine::Ref<PlayerAnimatorController> playerAnimatorController;
    engine::Ref<engine::Transform> _modelTransform;
    engine::Ref<Fighting::WeaponRifle> _weapon;
    // Patrol centre. Needed as soon as he picks a point, since its position is read without a null
    // check.
    engine::Ref<engine::Transform> _enemyPackPatrolTransform;
    // Empty means nobody to fight. SetTarget replaces it by the TakesOffer rule, so a living
    // target is not swapped for another offer.
    engine::Ref<Capturable::Health> _target;
    // Last point picked; zero when the last attempt found none.
    engine::Vector3 _targetPoint;
    engine::Ref<engine::Rigidbody> _rb;
    bool _isFighting = false;
    // Written by WaitForMovementTimer and read by Move, so the timer has to run first within a
    // step.
    bool _canMove = false;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<Player::GroupControllerPlayer> _groupControllerPlayer;
    bool _isAlive = true;
    // Seconds waited so far. A fight does not reset it, so the wait resumes where it stopped.
    float timer = 0.0f;
    // Seconds between two destinations, also sent to the group as its wait time.
    float moveTimeOffset = 5.0f;

    // Does the entry work of a state each time it is called, even if he is already in it; callers
    // guard the states that must be entered once.
    void ChangeState(::HumanState state);
    bool IsInState(::HumanState state) const { return HumanState == state; }
    void SetTarget(engine::Ref<Capturable::Health> target) override;
    engine::Ref<Capturable::Health> GetTarget() override { return _target; }
    void Fired();
    // Picks a destination and sends the agent there once _canMove is set and the agent can be
    // sent; otherwise the current walk goes on.
    void Move() override;
    void Rotate(engine::Vector3 direction, bool isTweened) override;
    void RotateModel(engine::Vector3 rotation);
    void Die() override;
    void DisappearAfterDie() override;
    void FreezeAll();
    // True only for a partial or invalid path. While he walks a complete one this is false, so the
    // timer runs during the walk as well.
    bool IsMovingOnNavmesh() const;
    bool HasPath() const;
    bool HasPathCompleted() const;
    bool IsRunning() const;
    engine::Vector3 GetTargetDirection() const;
    // Returns zero when no point is available, which Move treats as no order.
    engine::Vector3 GetAvailableDestinationPoint(std::int32_t minRadius, std::int32_t maxRadius) const;
    engine::Vector3 GetRandomPointAroundStartPosition(std::int32_t minRadius, std::int32_t maxRadius) const;
    void WaitForMovementTimer();

    void Awake() override;
    // Chooses the state only; turning, firing and walking wait for FixedUpdate.
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    ModelTurn _modelTurn;
};

} // namespace Assets::Game::Scripts::Humans::Enemy::Patrol
