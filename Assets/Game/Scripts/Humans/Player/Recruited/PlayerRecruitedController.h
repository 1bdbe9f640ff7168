#pragma once

#include <optional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"
#include "Assets/Game/Scripts/Humans/ModelTurn.h"
#include "Assets/Game/Scripts/Humans/Player/Recruited/LeaderTrail.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Interfaces/IAIMoveableCharacter.h"
#include "Assets/Game/Scripts/Interfaces/IDieable.h"
#include "Assets/Game/Scripts/Interfaces/IFightingTarget.h"
#include "Assets/Game/Scripts/Interfaces/IRotateableCharacter.h"

namespace Assets::Game::Scripts::Humans::Player::Recruited {

// One link of the player's squad chain: each physics step it closes up on its leader's body when
// more than kCloseUpDistance away along the leader's trail, and shoots at its target while it
// keeps following. Dead, it
// leaves the chain and sinks; it is never pooled again.
class PlayerRecruitedController : public engine::Behaviour,
                                  public Interfaces::IRotateableCharacter,
                                  public Interfaces::IFightingTarget,
                                  public Interfaces::IAIMoveableCharacter,
                                  public Interfaces::IDieable {
public:
    static constexpr float kCloseUpDistance = 4.5f;     // units from the leader
    static constexpr float kCloseUpSpeedDivisor = 6.0f; // lerp factor = step × speed / this
    static constexpr float kRunLagThreshold = 0.08f;    // lag (units) above which the run plays
    static constexpr float kMinRunSpeed = 0.6f;
    static constexpr float kMaxRunSpeed = 1.0f;
    static constexpr float kTurnRate = 20.0f; // slerp factor per second
    static constexpr float kTweenedTurnSeconds = 0.25f;
    static constexpr float kModelTurnSeconds = 0.15f;
    static inline const engine::Vector3 kFightingModelRotation{0.0f, 40.0f, 0.0f};
    static inline const engine::Vector3 kFollowingModelRotation{0.0f, 30.0f, 0.0f};
    static constexpr float kSinkDelay = 10.0f;  // seconds, real time
    static constexpr float kSinkDepth = 5.0f;   // units
    static constexpr float kSinkSeconds = 2.0f; // real time

    engine::Ref<engine::Transform> _modelTransform;
    engine::Ref<PlayerAnimatorController> playerAnimatorController;
    engine::Ref<Fighting::WeaponRifle> _weapon;
    engine::Ref<Capturable::Health> _target;
    bool _isFighting = false;
    engine::Ref<engine::Rigidbody> followingRb;
    engine::Ref<engine::Rigidbody> rb;
    bool _isAlive = false;

    void SetFollowingBody(engine::Rigidbody* followingBody) override;
    // The commander's lag report; newPosition is not used.
    void Moving(engine::Vector3 newPosition, float animStartOffsetValue);
    void MovingStop();
    void RbMovingConstraints();
    void RbStandartConstraints();
    // Taken only when clearing, when there is none, or when the current one is dead.
    void SetTarget(engine::Ref<Capturable::Health> target) override;
    engine::Ref<Capturable::Health> GetTarget() override;
    engine::Vector3 GetTargetDirection() const;
    void Rotate(engine::Vector3 direction, bool isTweened) override;
    // Faces the leader at once; keeps the rotation while standing on the leader's spot.
    void Rotate();
    void RotateModel(engine::Vector3 newRotation);
    void Fired();
    // A second call does nothing.
    void Die() override;
    void DisappearAfterDie() override;
    void DecreaseBuySoldierUpgradeLevel();
    // Orders the player's soldiers never get: both raise engine::NotImplementedError.
    void MoveWithNavmesh(engine::Vector3 targetPosition) override;
    void SetDestinationBase(Zone::ZoneController* destinationBase) override;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void MovementBalance();

    ModelTurn _modelTurn;
    // The last look direction towards the leader and the rotation made of it: a soldier standing
    // in line looks the same way step after step.
    std::optional<engine::Vector3> _lookDirection;
    engine::Quaternion _lookRotation;
    LeaderTrail _trail;
};

} // namespace Assets::Game::Scripts::Humans::Player::Recruited
