#pragma once

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"
#include "Assets/Game/Scripts/HumanState.h"
#include "Assets/Game/Scripts/Humans/ModelTurn.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Interfaces/IFightingTarget.h"
#include "Assets/Game/Scripts/Interfaces/IMoveableCharacter.h"
#include "Assets/Game/Scripts/Interfaces/IRotateableCharacter.h"

namespace Assets::Game::Scripts::Humans::Player {
class GroupControllerPlayer;
namespace Recruited {
class PlayerRecruitedController;
} // namespace Recruited
} // namespace Assets::Game::Scripts::Humans::Player

namespace Assets::Game::Scripts::Humans::Player::Commander {

// The character the player steers: runs where the joystick points relative to the camera rig's
// heading at creation, at the move-speed upgrade's current speed (units per second), and aims at
// and shoots his target while still free to run. The state is chosen every frame and acted on every
// physics step. He has no death of his own. One per level scene.
class PlayerCommanderController : public engine::Behaviour,
                                  public Interfaces::IMoveableCharacter,
                                  public Interfaces::IRotateableCharacter,
                                  public Interfaces::IFightingTarget {
public:
    static constexpr float kLagReportDistance = 4.0f; // units between a soldier and its leader
    static constexpr float kTurnRate = 20.0f;         // slerp factor per second
    static constexpr float kTweenedTurnSeconds = 0.25f;
    static constexpr float kModelTurnSeconds = 0.15f;
    static constexpr float kZeroDirectionSqr = 1e-10f;
    static inline const engine::Vector3 kFightingModelRotation{0.0f, 40.0f, 0.0f};
    static inline const engine::Vector3 kRunningModelRotation{0.0f, 0.0f, 0.0f};
    static inline const engine::Vector3 kRightOfForward{0.0f, 90.0f, 0.0f}; // Euler degrees

    static inline engine::Ref<PlayerCommanderController> Instance;

    engine::Ref<engine::Transform> PackTransform;
    ::HumanState HumanState = ::HumanState::None;
    engine::Ref<PlayerAnimatorController> playerAnimatorController;
    engine::Ref<engine::Transform> _modelTransform;
    engine::Ref<Fighting::WeaponRifle> _weapon;
    engine::Ref<Capturable::Health> _target;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::Transform> cameraParent;
    bool _isFighting = false;
    engine::Ref<GroupControllerPlayer> _groupControllerPlayer;
    engine::Vector3 forwardVector; // unit and horizontal, or zero
    engine::Vector3 rightVector;

    void ChangeState(::HumanState newState);
    bool IsInState(::HumanState state) const { return HumanState == state; }
    void Move() override;
    void MoveWithPosition(engine::Vector3 upMovement, engine::Vector3 rightMovement);
    // Tells soldier i how far beyond kLagReportDistance it trails its leader; silent within it.
    void MoveReruitedGroup(std::int32_t i, Recruited::PlayerRecruitedController& currentChild);
    void Rotate(engine::Vector3 direction, bool isTweened) override;
    void RotateModel(engine::Vector3 newRotation);
    engine::Vector3 GetTargetDirection() const;
    // Taken only when clearing, when there is none, or when the current one is dead.
    void SetTarget(engine::Ref<Capturable::Health> target) override;
    // The same for a scene object's Health: data and scripts pass objects, not components. An
    // object without Health clears the target.
    void SetTargetObject(engine::GameObject* target);
    engine::Ref<Capturable::Health> GetTarget() override;
    void Fired();
    void FreezeAll();
    void RbMovingConstraints();
    void FightingEnd();
    void SetPlayerDefaultDirection();
    void IdleChangeState();
    void RunningChangeState();
    void FightingChangeState();
    void RunAndFightChangeState();

    // Fails when no object carries the camera rig's tag.
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void TurnToTarget();

    ModelTurn _modelTurn;
};

} // namespace Assets::Game::Scripts::Humans::Player::Commander
