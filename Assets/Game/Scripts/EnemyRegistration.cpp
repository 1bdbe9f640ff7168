/*
 * Describes the enemy side, the base defenders and the base controllers to the engine's type
 * registry. Each registration ties a class to a name, its base class and the fields and operations
 * entered for it. RegisterEnemyTypes is the entry point: on its first call it runs the engine,
 * navigation, combat, squad and capturable tables and then the five local functions. The strings
 * repeat the C++ names but leave out the namespaces, so two classes with the same short name would
 * ask for the same type name. The only state is the guard against a second run.
 */
#include "Assets/Game/Scripts/EnemyRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/events/EventSerializer.h"
#include "engine/nav/NavTypes.h"

#include "Assets/Game/Scripts/Area/LevelNavMesh.h"
#include "Assets/Game/Scripts/Capturable/HealthBarWatcher.h"
#include "Assets/Game/Scripts/CapturablesRegistration.h"
#include "Assets/Game/Scripts/CombatRegistration.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/Humans/Enemy/BaseArea/EnemyBaseAreaFightingController.h"
#include "Assets/Game/Scripts/Humans/Enemy/EnemyManCollision.h"
#include "Assets/Game/Scripts/Humans/Enemy/GroupControllerEnemy.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolCommanderController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedFighting.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedMovement.h"
#include "Assets/Game/Scripts/Humans/Enemy/Smart/EnemySmartCommanderMovement.h"
#include "Assets/Game/Scripts/Humans/Enemy/Smart/EnemySmartRecruitedMovement.h"
#include "Assets/Game/Scripts/Humans/Player/BaseArea/PlayerBaseAreaFightingController.h"
#include "Assets/Game/Scripts/SquadRegistration.h"
#include "Assets/Game/Scripts/Zone/EnemyBase/EnemyBaseController.h"
#include "Assets/Game/Scripts/Zone/PlayerBase/PlayerBaseController.h"

namespace {

using namespace Assets::Game::Scripts;
using namespace Assets::Game::Scripts::Humans::Enemy;

// The group controller names GroupControllerBase as its base, a game class that this table does
// not register itself. Its EnemyType field holds Patrol or Smart, which decides whether the group
// steers its members through the movement classes of RegisterPatrol or those of RegisterSmart.
void RegisterGroupAndSenses() {
    engine::Register<GroupControllerEnemy>("GroupControllerEnemy")
        .Base<BaseClasses::GroupControllerBase>()
        .Field("EnemyType", &GroupControllerEnemy::EnemyType)
        .Field("AllSquadDeadEvent", &GroupControllerEnemy::AllSquadDeadEvent)
        .Operation("MoveAllRecruitedMembers", &GroupControllerEnemy::MoveAllRecruitedMembers)
        .Operation("CheckLastMemberDie", &GroupControllerEnemy::CheckLastMemberDie);
    // Only fields are entered for this class, so none of its methods is available as an operation.
    // The leading underscore of _fightingDistance is part of the registered name as well as of the
    // C++ one.
    engine::Register<EnemyManCollision>("EnemyManCollision")
        .Base<engine::Behaviour>()
        .Field("EnemyLayerMask", &EnemyManCollision::EnemyLayerMask)
        .Field("isOnGizmosActive", &EnemyManCollision::isOnGizmosActive)
        .Field("_fightingDistance", &EnemyManCollision::_fightingDistance)
        .Field("CollisionExitEvent", &EnemyManCollision::CollisionExitEvent);
}

// The two controllers hold movement, fighting and death entries in one class, while
// EnemyPatrolRecruitedMovement and EnemyPatrolRecruitedFighting divide a recruit's work between
// them. None of the four names another as its base. An entry that several of them have, such as
// RotateModel, is therefore made once per class, and a change to one does not reach the others.
void RegisterPatrol() {
    using Patrol::EnemyPatrolCommanderController;
    // The two radii, the moving event, the pack transform and moveTimeOffset appear again on
    // EnemySmartCommanderMovement. Here they sit in the same class as the weapon and the human
    // state. The commander enters Fired but no Fire, while the recruited controller enters both.
    engine::Register<EnemyPatrolCommanderController>("EnemyPatrolCommanderController")
        .Base<engine::Behaviour>()
        .Field("HumanState", &EnemyPatrolCommanderController::HumanState)
        .Field("_minMovementRadius", &EnemyPatrolCommanderController::_minMovementRadius)
        .Field("_maxMovementRadius", &EnemyPatrolCommanderController::_maxMovementRadius)
        .Field("CommanderMovingEvent", &EnemyPatrolCommanderController::CommanderMovingEvent)
        .Field("playerAnimatorController", &EnemyPatrolCommanderController::playerAnimatorController)
        .Field("_modelTransform", &EnemyPatrolCommanderController::_modelTransform)
        .Field("_weapon", &EnemyPatrolCommanderController::_weapon)
        .Field("_enemyPackPatrolTransform", &EnemyPatrolCommanderController::_enemyPackPatrolTransform)
        .Field("moveTimeOffset", &EnemyPatrolCommanderController::moveTimeOffset)
        .Operation("ChangeState", &EnemyPatrolCommanderController::ChangeState)
        .Operation("Fired", &EnemyPatrolCommanderController::Fired)
        .Operation("Die", &EnemyPatrolCommanderController::Die)
        .Operation("DisappearAfterDie", &EnemyPatrolCommanderController::DisappearAfterDie)
        .Operation("FreezeAll", &EnemyPatrolCommanderController::FreezeAll)
        .Operation("RotateModel", &EnemyPatrolCommanderController::RotateModel);

    using Patrol::EnemyPatrolRecruitedController;
    // This class has every entry of EnemyPatrolRecruitedFighting and all those of
    // EnemyPatrolRecruitedMovement except Move, and adds the state, death and freeze entries. When
    // one of the shared members is renamed or changes its meaning, look at the matching
    // registration below too.
    engine::Register<EnemyPatrolRecruitedController>("EnemyPatrolRecruitedController")
        .Base<engine::Behaviour>()
        .Field("HumanState", &EnemyPatrolRecruitedController::HumanState)
        .Field("_weapon", &EnemyPatrolRecruitedController::_weapon)
        .Field("_modelTransform", &EnemyPatrolRecruitedController::_modelTransform)
        .Field("playerAnimatorController", &EnemyPatrolRecruitedController::playerAnimatorController)
        .Field("waitForPatrol", &EnemyPatrolRecruitedController::waitForPatrol)
        .Operation("SetValuesFromCommander", &EnemyPatrolRecruitedController::SetValuesFromCommander)
        .Operation("ChangeState", &EnemyPatrolRecruitedController::ChangeState)
        .Operation("Fire", &EnemyPatrolRecruitedController::Fire)
        .Operation("Fired", &EnemyPatrolRecruitedController::Fired)
        .Operation("Die", &EnemyPatrolRecruitedController::Die)
        .Operation("DisappearAfterDie", &EnemyPatrolRecruitedController::DisappearAfterDie)
        .Operation("FreezeAll", &EnemyPatrolRecruitedController::FreezeAll)
        .Operation("RotateModel", &EnemyPatrolRecruitedController::RotateModel)
        .Operation("SetMoveAnimationSpeedMultiplier",
                   &EnemyPatrolRecruitedController::SetMoveAnimationSpeedMultiplier);

    using Patrol::EnemyPatrolRecruitedMovement;
    // The base is MoveControllerBase instead of plain Behaviour, as for the smart movement
    // classes. For a method that a class merely inherits, &Derived::Method has the base class's
    // pointer type, so removing an override from this class also changes what is handed to
    // Operation.
    engine::Register<EnemyPatrolRecruitedMovement>("EnemyPatrolRecruitedMovement")
        .Base<Humans::MoveControllerBase>()
        .Field("waitForPatrol", &EnemyPatrolRecruitedMovement::waitForPatrol)
        .Operation("SetValuesFromCommander", &EnemyPatrolRecruitedMovement::SetValuesFromCommander)
        .Operation("Move", &EnemyPatrolRecruitedMovement::Move)
        .Operation("SetMoveAnimationSpeedMultiplier",
                   &EnemyPatrolRecruitedMovement::SetMoveAnimationSpeedMultiplier);

    using Patrol::EnemyPatrolRecruitedFighting;
    // Only the fighting members are entered. State changes, death and the values taken from a
    // commander have no entry here and must be reached through another class.
    engine::Register<EnemyPatrolRecruitedFighting>("EnemyPatrolRecruitedFighting")
        .Base<engine::Behaviour>()
        .Field("_weapon", &EnemyPatrolRecruitedFighting::_weapon)
        .Field("_modelTransform", &EnemyPatrolRecruitedFighting::_modelTransform)
        .Field("playerAnimatorController", &EnemyPatrolRecruitedFighting::playerAnimatorController)
        .Operation("Fire", &EnemyPatrolRecruitedFighting::Fire)
        .Operation("Fired", &EnemyPatrolRecruitedFighting::Fired)
        .Operation("RotateModel", &EnemyPatrolRecruitedFighting::RotateModel);
}

// Both smart classes cover movement alone. They have no weapon, state or death entries, unlike the
// patrol controllers, which combine all of these.
void RegisterSmart() {
    using Smart::EnemySmartCommanderMovement;
    engine::Register<EnemySmartCommanderMovement>("EnemySmartCommanderMovement")
        .Base<Humans::MoveControllerBase>()
        .Field("_minMovementRadius", &EnemySmartCommanderMovement::_minMovementRadius)
        .Field("_maxMovementRadius", &EnemySmartCommanderMovement::_maxMovementRadius)
        .Field("CommanderMovingEvent", &EnemySmartCommanderMovement::CommanderMovingEvent)
        .Field("_enemyPackPatrolTransform", &EnemySmartCommanderMovement::_enemyPackPatrolTransform)
        .Field("moveTimeOffset", &EnemySmartCommanderMovement::moveTimeOffset)
        .Operation("Move", &EnemySmartCommanderMovement::Move)
        .Operation("SetMoveAnimationSpeedMultiplier",
                   &EnemySmartCommanderMovement::SetMoveAnimationSpeedMultiplier);
    using Smart::EnemySmartRecruitedMovement;
    // The entries match those of EnemyPatrolRecruitedMovement name for name, but the two classes
    // are registered separately. A member that both should offer has to be entered in both places.
    engine::Register<EnemySmartRecruitedMovement>("EnemySmartRecruitedMovement")
        .Base<Humans::MoveControllerBase>()
        .Field("waitForPatrol", &EnemySmartRecruitedMovement::waitForPatrol)
        .Operation("SetValuesFromCommander", &EnemySmartRecruitedMovement::SetValuesFromCommander)
        .Operation("Move", &EnemySmartRecruitedMovement::Move)
        .Operation("SetMoveAnimationSpeedMultiplier",
                   &EnemySmartRecruitedMovement::SetMoveAnimationSpeedMultiplier);
}

// Every name entered for the player's defender also occurs on the enemy's, which adds entries for
// the state, flag, medals, destination and colours. The two have no registered base in common
// except Behaviour, so the overlap is one of names only and each list is kept by hand.
void RegisterDefenders() {
    using BaseArea::EnemyBaseAreaFightingController;
    // The state field is spelled Humanstate here and HumanState in the patrol controllers. Each
    // string follows its own member, so entries cannot be copied between the classes unchanged.
    // MedalType is also a field of StarMedalMoney, and as fields are entered per class the two
    // stay apart.
    engine::Register<EnemyBaseAreaFightingController>("EnemyBaseAreaFightingController")
        .Base<engine::Behaviour>()
        .Field("Humanstate", &EnemyBaseAreaFightingController::Humanstate)
        .Field("MedalType", &EnemyBaseAreaFightingController::MedalType)
        .Field("medalCount", &EnemyBaseAreaFightingController::medalCount)
        .Field("_weapon", &EnemyBaseAreaFightingController::_weapon)
        .Field("_modelTransform", &EnemyBaseAreaFightingController::_modelTransform)
        .Field("playerAnimatorController", &EnemyBaseAreaFightingController::playerAnimatorController)
        .Field("Flag", &EnemyBaseAreaFightingController::Flag)
        .Field("targetDestinationPoint", &EnemyBaseAreaFightingController::targetDestinationPoint)
        .Operation("ToggleFlag", &EnemyBaseAreaFightingController::ToggleFlag)
        .Operation("Fire", &EnemyBaseAreaFightingController::Fire)
        .Operation("Fired", &EnemyBaseAreaFightingController::Fired)
        .Operation("Die", &EnemyBaseAreaFightingController::Die)
        .Operation("DisappearAfterDie", &EnemyBaseAreaFightingController::DisappearAfterDie)
        .Operation("GiveMedals", &EnemyBaseAreaFightingController::GiveMedals)
        .Operation("DieChangeColors", &EnemyBaseAreaFightingController::DieChangeColors)
        .Operation("FreezeAndUnfreezeRb", &EnemyBaseAreaFightingController::FreezeAndUnfreezeRb)
        .Operation("ChangeState", &EnemyBaseAreaFightingController::ChangeState)
        .Operation("RotateModel", &EnemyBaseAreaFightingController::RotateModel)
        .Operation("ReconstructBaseWithFlag", &EnemyBaseAreaFightingController::ReconstructBaseWithFlag)
        .Operation("DieEffect", &EnemyBaseAreaFightingController::DieEffect);

    using Humans::Player::BaseArea::PlayerBaseAreaFightingController;
    // Although the class lives in the Player namespace, it gets its registration here, so using it
    // depends on RegisterEnemyTypes having run.
    engine::Register<PlayerBaseAreaFightingController>("PlayerBaseAreaFightingController")
        .Base<engine::Behaviour>()
        .Field("_weapon", &PlayerBaseAreaFightingController::_weapon)
        .Field("_modelTransform", &PlayerBaseAreaFightingController::_modelTransform)
        .Field("playerAnimatorController", &PlayerBaseAreaFightingController::playerAnimatorController)
        .Operation("RotateModel", &PlayerBaseAreaFightingController::RotateModel)
        .Operation("Fire", &PlayerBaseAreaFightingController::Fire)
        .Operation("Fired", &PlayerBaseAreaFightingController::Fired)
        .Operation("Die", &PlayerBaseAreaFightingController::Die)
        .Operation("DisappearAfterDie", &PlayerBaseAreaFightingController::DisappearAfterDie);
}

// Besides the two base controllers this function takes the health bar and the navigation mesh,
// which have no function of their own.
void RegisterBases() {
    using Zone::EnemyBase::EnemyBaseController;
    // Both base controllers have _spawnPosition and SoldierTemplate, but their soldier checks go
    // by different names: InvokeCheckSoldiers on the enemy's base is CheckSoldiers on the
    // player's. A binding made for one kind of base does not fit the other.
    engine::Register<EnemyBaseController>("EnemyBaseController")
        .Base<engine::Behaviour>()
        .Field("_capturableZone", &EnemyBaseController::_capturableZone)
        .Field("_capturableItem", &EnemyBaseController::_capturableItem)
        .Field("_spawnPosition", &EnemyBaseController::_spawnPosition)
        .Field("SoldierTemplate", &EnemyBaseController::SoldierTemplate)
        .Operation("InvokeCheckSoldiers", &EnemyBaseController::InvokeCheckSoldiers)
        .Operation("InvokeCheckNearbyBasesSoldiers", &EnemyBaseController::InvokeCheckNearbyBasesSoldiers);
    using Zone::PlayerBase::PlayerBaseController;
    // The attached bases and spawned soldiers are entered for the player's base only; the enemy's
    // base has its capturable zone and item instead.
    engine::Register<PlayerBaseController>("PlayerBaseController")
        .Base<engine::Behaviour>()
        .Field("_spawnPosition", &PlayerBaseController::_spawnPosition)
        .Field("SoldierTemplate", &PlayerBaseController::SoldierTemplate)
        .Field("AttachedBases", &PlayerBaseController::AttachedBases)
        .Field("SpawnedSoldiers", &PlayerBaseController::SpawnedSoldiers)
        .Operation("CheckSoldiers", &PlayerBaseController::CheckSoldiers)
        .Operation("CheckNearbyBasesSoldiers", &PlayerBaseController::CheckNearbyBasesSoldiers);
    // Fields only, like LevelNavMesh below: these two are set up through data and offer no
    // operations.
    engine::Register<Capturable::HealthBarWatcher>("HealthBarWatcher")
        .Base<engine::Behaviour>()
        .Field("_health", &Capturable::HealthBarWatcher::_health)
        .Field("_healthCanvas", &Capturable::HealthBarWatcher::_healthCanvas)
        .Field("_bar", &Capturable::HealthBarWatcher::_bar);
    engine::Register<Area::LevelNavMesh>("LevelNavMesh")
        .Base<engine::Behaviour>()
        .Field("BuildSettings", &Area::LevelNavMesh::BuildSettings);
}

} // namespace

// Callers need not check whether it has run before. The shared tables come first because classes
// here build on types from elsewhere, among them GroupControllerBase and MoveControllerBase, which
// the local functions name but do not register.
void RegisterEnemyTypes() {
    // Static, so the first call goes on and each later one returns before a class is entered
    // twice.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    RegisterEngineTypesForGame();
    // Navigation is not among the modules that RegisterEngineTypesForGame registers, so this table
    // asks for it itself.
    engine::RegisterNavTypes();
    RegisterCombatTypes();
    RegisterSquadTypes();
    RegisterCapturableTypes();
    // A new local function has to be called here as well; defining it above registers nothing.
    RegisterGroupAndSenses();
    RegisterPatrol();
    RegisterSmart();
    RegisterDefenders();
    RegisterBases();
}
