/*
 * Steers the commander by joystick and lets him shoot while standing or running. Update picks a
 * state from two facts, whether there is a target and whether the stick is moving, and FixedUpdate
 * carries that state out. Move shifts the commander by position and then tells squad members how
 * far they lag. Body constraints follow the same flow: leaving the standing fight freezes the
 * body, and each Move opens it again for horizontal travel.
 */
#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/Humans/Player/Recruited/PlayerRecruitedController.h"
#include "Assets/Game/Scripts/JoystickValues.h"
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"
#include "Assets/Game/Scripts/Required.h"
#include "Assets/Game/Scripts/Upgrade/PlayerMoveSpeedUpgrade.h"

namespace Assets::Game::Scripts::Humans::Player::Commander {

namespace {

constexpr engine::RigidbodyConstraints kMovingConstraints =
    engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;

// Drops the vertical part before normalizing, so a tilted camera does not shorten the ground
// direction.
engine::Vector3 Flattened(engine::Vector3 direction) {
    direction.y = 0.0f;
    return direction.normalized();
}

} // namespace

void PlayerCommanderController::ChangeState(::HumanState newState) {
    // The old state is tested before it is overwritten. The freeze holds until the next Move sets
    // the moving constraints.
    if (HumanState == ::HumanState::Fighting) {
        FreezeAll();
    }
    HumanState = newState;
    switch (newState) {
    case ::HumanState::Idle:
        IdleChangeState();
        break;
    case ::HumanState::Running:
        RunningChangeState();
        break;
    case ::HumanState::Fighting:
        FightingChangeState();
        break;
    case ::HumanState::RunAndFight:
        RunAndFightChangeState();
        break;
    case ::HumanState::None:
    case ::HumanState::Die:
        break;
    }
}

void PlayerCommanderController::Move() {
    RbMovingConstraints();
    const float speed = Upgrade::PlayerMoveSpeedUpgrade::Instance->GetCurrentLevelValues().CurrentValue;
    const JoystickValues& joystick = *JoystickValues::Instance;
    const float step = engine::Time::deltaTime();
    // Stick, speed and step time multiply: at full stick, speed 5 and a 0.02 s step, this is 0.1
    // units.
    const engine::Vector3 up = forwardVector * joystick.GetVertical() * speed * step;
    const engine::Vector3 right = rightVector * joystick.GetHorizontal() * speed * step;
    MoveWithPosition(up, right);

    const engine::Vector3 heading = (up + right).normalized();
    // Normalizing leaves a length of about one or zero, so this only filters out a missing
    // heading. During a fight the facing belongs to TurnToTarget, and turning to the run direction
    // here would pull against it.
    if (heading.sqrMagnitude() >= kZeroDirectionSqr && !_isFighting) {
        Rotate(heading, false);
    }
    if (_groupControllerPlayer) {
        const auto& members = _groupControllerPlayer->groupMembers;
        // The index is the place in the chain, so empty entries are skipped without renumbering
        // those behind them.
        for (std::size_t i = 0; i < members.size(); ++i) {
            GroupMember* member = members[i].get();
            auto* soldier =
                member != nullptr ? member->GetComponent<Recruited::PlayerRecruitedController>() : nullptr;
            if (soldier != nullptr) {
                MoveReruitedGroup(static_cast<std::int32_t>(i), *soldier);
            }
        }
    }
    playerAnimatorController->SetMoveSpeed(1.0f);
}

void PlayerCommanderController::MoveWithPosition(engine::Vector3 upMovement, engine::Vector3 rightMovement) {
    transform()->SetPosition(transform()->position() + upMovement);
    transform()->SetPosition(transform()->position() + rightMovement);
}

// Soldier 0 measures its lag from the commander, and soldier i from member i - 1. If that member
// is missing, no lag is reported for this step.
void PlayerCommanderController::MoveReruitedGroup(std::int32_t i,
                                                  Recruited::PlayerRecruitedController& currentChild) {
    const engine::Transform* leader = transform();
    if (i > 0) {
        GroupMember* ahead = _groupControllerPlayer->groupMembers[static_cast<std::size_t>(i - 1)].get();
        if (ahead == nullptr) {
            return;
        }
        leader = ahead->transform();
    }
    const float distance =
        engine::Vector3::Distance(currentChild.transform()->position(), leader->position());
    if (distance > kLagReportDistance) {
        // The lag is measured to the soldier ahead, but the position passed on is the commander's.
        // A gap of 6.5 units reports 2.5.
        currentChild.Moving(transform()->position(), distance - kLagReportDistance);
    }
}

void PlayerCommanderController::Rotate(engine::Vector3 direction, bool isTweened) {
    if (isTweened) {
        engine::Tween::Rotate(transform(), direction, kTweenedTurnSeconds);
        return;
    }
    // Turns by a share of the remaining angle, 0.4 for a 0.02 s step. The direction must not be
    // zero; both callers in this class check that first.
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(),
                                                       engine::Quaternion::LookRotation(direction),
                                                       kTurnRate * engine::Time::deltaTime()));
}

void PlayerCommanderController::RotateModel(engine::Vector3 newRotation) {
    _modelTurn.To(*_modelTransform, newRotation, kModelTurnSeconds);
}

// Zero stands for no target, which TurnToTarget reads as a reason to keep the current facing.
engine::Vector3 PlayerCommanderController::GetTargetDirection() const {
    return _target ? _target->transform()->position() - transform()->position() : engine::Vector3::zero();
}

void PlayerCommanderController::SetTarget(engine::Ref<Capturable::Health> target) {
    // A living target is kept when another is offered, so aim does not jump between enemies; null
    // always clears it. The missing-target test comes before IsAlive, which needs an object to
    // ask.
    if ((_target && !target) || !_target || !_target->IsAlive()) {
        _target = target;
    }
}

void PlayerCommanderController::SetTargetObject(engine::GameObject* target) {
    SetTarget(target != nullptr ? target->GetComponent<Capturable::Health>() : nullptr);
}

engine::Ref<Capturable::Health> PlayerCommanderController::GetTarget() {
    return _target;
}

void PlayerCommanderController::Fired() {
    // The target may have been cleared since the firing animation was triggered, so it is tested
    // again here.
    if (!_target) {
        return;
    }
    _weapon->FireBullet(GunType::Rifle, _weapon->spawnPoint, _target->transform(), HumanType::Player,
                        Gameplaymanagernew::Instance->BulletInteractionToEnemyLayerMask);
}

void PlayerCommanderController::FreezeAll() {
    _rb->constraints = engine::RigidbodyConstraints::FreezeAll;
}

void PlayerCommanderController::RbMovingConstraints() {
    _rb->constraints = kMovingConstraints;
}

void PlayerCommanderController::FightingEnd() {
    FreezeAll();
}

void PlayerCommanderController::SetPlayerDefaultDirection() {
    forwardVector = Flattened(cameraParent->forward());
    // Derived from the flattened forward, so both axes stay horizontal: forward (0, 0, 1) turned
    // 90 degrees about y gives (1, 0, 0).
    rightVector = Flattened(engine::Quaternion::Euler(kRightOfForward) * forwardVector);
}

void PlayerCommanderController::IdleChangeState() {
    _isFighting = false;
    RotateModel(kRunningModelRotation);
    playerAnimatorController->SetRunBool(false);
    playerAnimatorController->SetIdleTrigger(false);
}

void PlayerCommanderController::RunningChangeState() {
    _isFighting = false;
    RotateModel(kRunningModelRotation);
    playerAnimatorController->SetRunBool(true);
}

void PlayerCommanderController::FightingChangeState() {
    _isFighting = true;
    RotateModel(kFightingModelRotation);
    playerAnimatorController->SetRunBool(false);
}

void PlayerCommanderController::RunAndFightChangeState() {
}

void PlayerCommanderController::TurnToTarget() {
    const engine::Vector3 direction = GetTargetDirection();
    // Looking along a zero direction has no meaning, so without a target the body stays as it is.
    if (direction != engine::Vector3::zero()) {
        Rotate(direction, false);
    }
}

void PlayerCommanderController::Awake() {
    Instance = this;
    _rb = GetComponent<engine::Rigidbody>();
    _groupControllerPlayer = GetComponent<GroupControllerPlayer>();
    const std::string& rigTag = Managers::LayerTagManager::Instance().CameraParent();
    cameraParent = Required(engine::GameObject::FindWithTag(rigTag), "camera rig").transform();
    // Needs cameraParent, so it comes after the lookup. The axes are taken once here, and later
    // turns of the rig do not change the steering.
    SetPlayerDefaultDirection();
}

void PlayerCommanderController::Start() {
    // The state begins as None, so this call gives the model and animator their idle setup; Update
    // would skip it if the state were already Idle.
    ChangeState(::HumanState::Idle);
}

void PlayerCommanderController::Update() {
    const bool steering = JoystickValues::Instance->IsMoving();
    // Target and steering give RunAndFight, target alone Fighting, steering alone Running, and
    // neither Idle. The other branches call ChangeState only on a real change, so entry triggers
    // are not fired every frame.
    if (_target && steering) {
        if (HumanState == ::HumanState::Fighting) {
            FreezeAll();
        }
        // Set directly, without ChangeState, because FixedUpdate applies this state's pose and
        // animator flags on every step. The freeze above repeats what ChangeState does on leaving
        // Fighting.
        HumanState = ::HumanState::RunAndFight;
    } else if (_target) {
        if (HumanState != ::HumanState::Fighting) {
            ChangeState(::HumanState::Fighting);
        }
    } else if (steering) {
        if (HumanState != ::HumanState::Running) {
            ChangeState(::HumanState::Running);
        }
    } else if (HumanState != ::HumanState::Idle) {
        ChangeState(::HumanState::Idle);
    }
}

void PlayerCommanderController::FixedUpdate() {
    switch (HumanState) {
    case ::HumanState::Running:
        Move();
        break;
    case ::HumanState::Fighting:
        TurnToTarget();
        playerAnimatorController->SetFiringTrigger();
        break;
    case ::HumanState::RunAndFight:
        Move();
        // Set on each step because this state has no entry work of its own; from the next step on,
        // Move leaves the facing alone.
        _isFighting = true;
        // Cheap to ask for every step: ModelTurn keeps the running or finished turn while the goal
        // is unchanged.
        RotateModel(kFightingModelRotation);
        playerAnimatorController->SetRunBool(true);
        // Comes after Move, so the aim is taken from the new position.
        TurnToTarget();
        playerAnimatorController->SetFiringTrigger();
        break;
    case ::HumanState::None:
    case ::HumanState::Idle:
    case ::HumanState::Die:
        break;
    }
}

void PlayerCommanderController::OnDestroy() {
    // Another commander's Awake may already have replaced Instance, and clearing it then would
    // lose the live one.
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::Humans::Player::Commander
