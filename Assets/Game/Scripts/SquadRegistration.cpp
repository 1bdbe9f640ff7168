/*
 * Describes the player's squad to the engine's type registry: the commander, the group that
 * follows and the recruited soldiers. RegisterSquadTypes is the only entry point. It guards
 * against repeats, brings in the engine and combat types, then runs three local helpers in turn.
 * The helpers have no guard of their own, so they must be reached only through it.
 */
#include "Assets/Game/Scripts/SquadRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"

#include "Assets/Game/Scripts/BaseClasses/GroupControllerBase.h"
#include "Assets/Game/Scripts/CombatRegistration.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Humans/MoveControllerBase.h"
#include "Assets/Game/Scripts/Humans/Player/CaptureRingHighlight.h"
#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/Humans/Player/Recruited/PlayerRecruitedController.h"
#include "Assets/Game/Scripts/Humans/Player/RecruitedManCollision.h"
#include "Assets/Game/Scripts/Humans/Player/SquadChainLine.h"
#include "Assets/Game/Scripts/Humans/TeamCommander.h"
#include "Assets/Game/Scripts/JoystickValues.h"

namespace {

using namespace Assets::Game::Scripts;

// Registers the joystick and the commander's side of the squad. The types here are listed flat,
// with engine::Behaviour as the registered base, so shared-looking fields such as
// playerAnimatorController are spelled out for each type that has them.
void RegisterCommander() {
    engine::Register<JoystickValues>("JoystickValues")
        .Base<engine::Behaviour>()
        .Field("joystick", &JoystickValues::joystick)
        .Operation("ToggleJoystick", &JoystickValues::ToggleJoystick);
    engine::Register<Humans::TeamCommander>("TeamCommander")
        .Base<engine::Behaviour>()
        .Field("_team", &Humans::TeamCommander::_team);
    engine::Register<Humans::MoveControllerBase>("MoveControllerBase")
        .Base<engine::Behaviour>()
        .Field("playerAnimatorController", &Humans::MoveControllerBase::playerAnimatorController);

    using Humans::Player::Commander::PlayerCommanderController;
    // The fields mix object links, such as the model transform and weapon, with state that belongs
    // to play, such as _isFighting and _target. Registered names usually equal the member names,
    // but the operation "SetTarget" is bound to SetTargetObject, so a search for the string alone
    // will not find the method.
    engine::Register<PlayerCommanderController>("PlayerCommanderController")
        .Base<engine::Behaviour>()
        .Field("PackTransform", &PlayerCommanderController::PackTransform)
        .Field("HumanState", &PlayerCommanderController::HumanState)
        .Field("playerAnimatorController", &PlayerCommanderController::playerAnimatorController)
        .Field("_modelTransform", &PlayerCommanderController::_modelTransform)
        .Field("_weapon", &PlayerCommanderController::_weapon)
        .Field("_target", &PlayerCommanderController::_target)
        .Field("_isFighting", &PlayerCommanderController::_isFighting)
        .Field("forwardVector", &PlayerCommanderController::forwardVector)
        .Field("rightVector", &PlayerCommanderController::rightVector)
        .Operation("ChangeState", &PlayerCommanderController::ChangeState)
        .Operation("Move", &PlayerCommanderController::Move)
        .Operation("RotateModel", &PlayerCommanderController::RotateModel)
        .Operation("Fired", &PlayerCommanderController::Fired)
        .Operation("SetTarget", &PlayerCommanderController::SetTargetObject)
        .Operation("FreezeAll", &PlayerCommanderController::FreezeAll)
        .Operation("RbMovingConstraints", &PlayerCommanderController::RbMovingConstraints)
        .Operation("FightingEnd", &PlayerCommanderController::FightingEnd)
        .Operation("SetPlayerDefaultDirection", &PlayerCommanderController::SetPlayerDefaultDirection);
}

// Registers group membership and the group controllers. Order matters to the reader here:
// GroupControllerBase is described before GroupControllerPlayer, which names it as its base.
void RegisterSquad() {
    engine::Register<Humans::GroupMember>("GroupMember")
        .Base<engine::Behaviour>()
        .Field("AttachedGroup", &Humans::GroupMember::AttachedGroup)
        .Operation("RemoveMeFromGroupController", &Humans::GroupMember::RemoveMeFromGroupController);

    using BaseClasses::GroupControllerBase;
    // Fields and operations common to groups are described at this level. A new member that
    // belongs to the base class should be added here and not in the player's entry.
    engine::Register<GroupControllerBase>("GroupControllerBase")
        .Base<engine::Behaviour>()
        .Field("ObjectPooling", &GroupControllerBase::ObjectPooling)
        .Field("groupMembers", &GroupControllerBase::groupMembers)
        .Field("recruitedMemberCount", &GroupControllerBase::recruitedMemberCount)
        .Operation("SpawnMember", &GroupControllerBase::SpawnMember)
        .Operation("ResetRecruitedMemberCount", &GroupControllerBase::ResetRecruitedMemberCount);

    using Humans::Player::GroupControllerPlayer;
    // The base is GroupControllerBase, not engine::Behaviour, so this entry lists only what the
    // player's group adds. Members such as groupMembers and SpawnMember are described once, in the
    // base entry above.
    engine::Register<GroupControllerPlayer>("GroupControllerPlayer")
        .Base<GroupControllerBase>()
        .Field("mainFollowingPoints", &GroupControllerPlayer::mainFollowingPoints)
        .Field("_recruitedManspawnPoint", &GroupControllerPlayer::_recruitedManspawnPoint)
        .Field("_lastSpawnedMember", &GroupControllerPlayer::_lastSpawnedMember)
        .Operation("OnReOrganizeMembersSettings", &GroupControllerPlayer::OnReOrganizeMembersSettings);
}

// Registers the recruited soldier and the smaller behaviours that go with the squad: the collision
// handler and two behaviours that have a line field.
void RegisterSoldier() {
    using Humans::Player::Recruited::PlayerRecruitedController;
    // Several operation names also appear on PlayerCommanderController, among them RotateModel,
    // Fired and RbMovingConstraints. They are bound to this class's own methods, so a change to
    // one entry does not carry over to the other. The spelling "RbStandartConstraints" is part of
    // the registered name, and anything that refers to the operation by string has to match it.
    engine::Register<PlayerRecruitedController>("PlayerRecruitedController")
        .Base<engine::Behaviour>()
        .Field("_modelTransform", &PlayerRecruitedController::_modelTransform)
        .Field("playerAnimatorController", &PlayerRecruitedController::playerAnimatorController)
        .Field("_weapon", &PlayerRecruitedController::_weapon)
        .Field("_target", &PlayerRecruitedController::_target)
        .Field("_isFighting", &PlayerRecruitedController::_isFighting)
        .Field("followingRb", &PlayerRecruitedController::followingRb)
        .Field("rb", &PlayerRecruitedController::rb)
        .Field("_isAlive", &PlayerRecruitedController::_isAlive)
        .Operation("MovingStop", &PlayerRecruitedController::MovingStop)
        .Operation("RbMovingConstraints", &PlayerRecruitedController::RbMovingConstraints)
        .Operation("RbStandartConstraints", &PlayerRecruitedController::RbStandartConstraints)
        .Operation("RotateModel", &PlayerRecruitedController::RotateModel)
        .Operation("Fired", &PlayerRecruitedController::Fired)
        .Operation("Die", &PlayerRecruitedController::Die)
        .Operation("DisappearAfterDie", &PlayerRecruitedController::DisappearAfterDie)
        .Operation("DecreaseBuySoldierUpgradeLevel",
                   &PlayerRecruitedController::DecreaseBuySoldierUpgradeLevel);
    // Has no fields or operations to expose, so only its name and base are registered.
    engine::Register<Humans::Player::RecruitedManCollision>("RecruitedManCollision")
        .Base<engine::Behaviour>();
    engine::Register<Humans::Player::SquadChainLine>("SquadChainLine")
        .Base<engine::Behaviour>()
        .Field("line", &Humans::Player::SquadChainLine::line);
    engine::Register<Humans::Player::CaptureRingHighlight>("CaptureRingHighlight")
        .Base<engine::Behaviour>()
        .Field("line", &Humans::Player::CaptureRingHighlight::line)
        .Field("duration", &Humans::Player::CaptureRingHighlight::duration)
        .Field("width", &Humans::Player::CaptureRingHighlight::width);
}

} // namespace

void RegisterSquadTypes() {
    static engine::Once once;
    // Only the first call goes on. Since the guard is static, other registration code can call
    // this function freely without describing the squad types twice.
    if (!once.First()) {
        return;
    }
    // The engine and combat types go first, so they are already registered when the squad's
    // controllers, with their weapon and target fields, are described.
    RegisterEngineTypesForGame();
    RegisterCombatTypes();
    RegisterCommander();
    RegisterSquad();
    RegisterSoldier();
}
