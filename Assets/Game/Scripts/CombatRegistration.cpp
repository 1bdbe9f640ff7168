/*
 * Publishes the pooling, health, upgrade, animator and weapon types to the engine's registry by
 * name. RegisterCombatTypes checks a once-guard, registers the engine types and then calls one
 * helper per area. Components name engine::Behaviour or another game type as their base, while
 * plain data records are registered without a base. Where one game type derives from another, the
 * base is registered earlier in the same helper, and that order should be kept when types are
 * added.
 */
#include "Assets/Game/Scripts/CombatRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/events/EventSerializer.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Capturable/HealthCanvas.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/Fighting/AmmoBase.h"
#include "Assets/Game/Scripts/Fighting/BulletScript.h"
#include "Assets/Game/Scripts/Fighting/HitParticle.h"
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Managers/ObjectPooling.h"
#include "Assets/Game/Scripts/Managers/Pool.h"
#include "Assets/Game/Scripts/Managers/PoolItem.h"
#include "Assets/Game/Scripts/Upgrade/PlayerCarryCapacityUpgrade.h"
#include "Assets/Game/Scripts/Upgrade/PlayerMoveSpeedUpgrade.h"
#include "Assets/Game/Scripts/Upgrade/PlayerSoldierBuyUpgrade.h"
#include "Assets/Game/Scripts/UpgradeBase.h"
#include "Assets/Game/Scripts/UpgradeValues.h"
#include "Assets/Game/Scripts/Utilities/SpawnedObject.h"

namespace {

using namespace Assets::Game::Scripts;

void RegisterPooling() {
    using Managers::ObjectPooling;
    // A nested struct registered under a dotted name, since its C++ name is only meaningful inside
    // ObjectPooling. It has no Base call because it is a plain record and not a component.
    engine::Register<ObjectPooling::PoolObjects>("ObjectPooling.PoolObjects")
        .Field("key", &ObjectPooling::PoolObjects::key)
        .Field("objectTemplate", &ObjectPooling::PoolObjects::objectTemplate)
        .Field("StartCount", &ObjectPooling::PoolObjects::StartCount);
    // The cast on InstantiateObjectForPool picks the version that takes a const std::string& and
    // returns void. With several overloads, a bare address gives the template no single type to
    // deduce. If that signature changes, the cast has to change with it. StartCount here is a
    // separate member from the StartCount of each PoolObjects record.
    engine::Register<ObjectPooling>("ObjectPooling")
        .Base<engine::Behaviour>()
        .Field("poolLists", &ObjectPooling::poolLists)
        .Field("StartCount", &ObjectPooling::StartCount)
        .Field("canSpawnExtraWhenEmpty", &ObjectPooling::canSpawnExtraWhenEmpty)
        .Operation("InstantiateObjectForPool", static_cast<void (ObjectPooling::*)(const std::string&)>(
                                                   &ObjectPooling::InstantiateObjectForPool));
    // Only the name and the base are registered; no field or method of this component is exposed.
    engine::Register<Utilities::SpawnedObject>("SpawnedObject").Base<engine::Behaviour>();
    // Registered without a base, as a plain record, unlike Pool below, which is a component.
    engine::Register<PoolItem>("PoolItem")
        .Field("objectTemplate", &PoolItem::objectTemplate)
        .Field("amount", &PoolItem::amount)
        .Field("expandable", &PoolItem::expandable);
    engine::Register<Pool>("Pool").Base<engine::Behaviour>().Field("items", &Pool::items);
}

void RegisterHealth() {
    using Capturable::Health;
    // The entries mix state and actions: a write through the currentHealth field goes straight to
    // the member and does not run ChangeHealth or SetCurrentHealth. Code that needs whatever those
    // methods do has to call the operation instead.
    engine::Register<Health>("Health")
        .Base<engine::Behaviour>()
        .Field("maxHealth", &Health::maxHealth)
        .Field("currentHealth", &Health::currentHealth)
        .Field("IsDead", &Health::IsDead)
        .Field("Immortal", &Health::Immortal)
        .Field("deadEvent", &Health::deadEvent)
        .Operation("GetHit", &Health::GetHit)
        .Operation("ChangeHealth", &Health::ChangeHealth)
        .Operation("SetCurrentHealth", &Health::SetCurrentHealth)
        .Operation("SetCurrentHealthDivide5", &Health::SetCurrentHealthDivide5)
        .Operation("DieAfterXSeconds", &Health::DieAfterXSeconds);
    // maxHealth and currentHealth here are the canvas's own members, distinct from the equally
    // named ones in Health. Setting one pair by name leaves the other pair as it was.
    engine::Register<HealthCanvas>("HealthCanvas")
        .Base<engine::Behaviour>()
        .Field("healthBar", &HealthCanvas::healthBar)
        .Field("FullHPColor", &HealthCanvas::FullHPColor)
        .Field("DamagedColor", &HealthCanvas::DamagedColor)
        .Field("HalfHealthColor", &HealthCanvas::HalfHealthColor)
        .Field("LowHPColor", &HealthCanvas::LowHPColor)
        .Field("maxHealth", &HealthCanvas::maxHealth)
        .Field("currentHealth", &HealthCanvas::currentHealth)
        .Operation("SetHealthBarValues", &HealthCanvas::SetHealthBarValues)
        .Operation("ChangeBarColor", &HealthCanvas::ChangeBarColor)
        .Operation("ResetCanvas", &HealthCanvas::ResetCanvas);
}

// Covers upgrades that add nothing to register beyond their name and base. The word template
// before Base is required because the builder's type depends on Upgrade; without it the compiler
// would read the following < as a less-than sign. The function returns void, so no further Field
// or Operation can be chained onto its result.
template <class Upgrade> void RegisterUpgrade(const char* name) {
    engine::Register<Upgrade>(name).template Base<UpgradeBase>();
}

void RegisterUpgrades() {
    engine::Register<UpgradeValues>("UpgradeValues")
        .Field("CurrentValue", &UpgradeValues::CurrentValue)
        .Field("NextValue", &UpgradeValues::NextValue)
        .Field("Price", &UpgradeValues::Price);
    // Registered before the three upgrades below, which name it as their base. The level data and
    // the level operations are listed once here and are not repeated in the derived registrations.
    engine::Register<UpgradeBase>("UpgradeBase")
        .Base<engine::Behaviour>()
        .Field("CurrentLevel", &UpgradeBase::CurrentLevel)
        .Field("Levels", &UpgradeBase::Levels)
        .Operation("Reset", &UpgradeBase::Reset)
        .Operation("Load", &UpgradeBase::Load)
        .Operation("IncreaseCurrentLevel", &UpgradeBase::IncreaseCurrentLevel)
        .Operation("DecreaseCurrentLevel", &UpgradeBase::DecreaseCurrentLevel);
    RegisterUpgrade<Upgrade::PlayerCarryCapacityUpgrade>("PlayerCarryCapacityUpgrade");
    RegisterUpgrade<Upgrade::PlayerMoveSpeedUpgrade>("PlayerMoveSpeedUpgrade");
    // Written out in full instead of going through RegisterUpgrade, because it has an operation of
    // its own to add.
    engine::Register<Upgrade::PlayerSoldierBuyUpgrade>("PlayerSoldierBuyUpgrade")
        .Base<UpgradeBase>()
        .Operation("SetPriceValues", &Upgrade::PlayerSoldierBuyUpgrade::SetPriceValues);
}

void RegisterAnimatorFacade() {
    using Humans::PlayerAnimatorController;
    // Flags and their setters are registered side by side, for example IsInFight and SetIsInFight.
    // The field entry points at the bare member, so writing it by name does not run the setter.
    // Names are matched to members by hand in this list, so a new member of the controller stays
    // unregistered until a line is added for it.
    engine::Register<PlayerAnimatorController>("PlayerAnimatorController")
        .Base<engine::Behaviour>()
        .Field("playerAnimator", &PlayerAnimatorController::playerAnimator)
        .Field("OnFireEvent", &PlayerAnimatorController::OnFireEvent)
        .Field("runBool", &PlayerAnimatorController::runBool)
        .Field("fireTrigger", &PlayerAnimatorController::fireTrigger)
        .Field("idleTrigger", &PlayerAnimatorController::idleTrigger)
        .Field("moveSpeed", &PlayerAnimatorController::moveSpeed)
        .Field("dieName", &PlayerAnimatorController::dieName)
        .Field("fireSpeed", &PlayerAnimatorController::fireSpeed)
        .Field("Victory", &PlayerAnimatorController::Victory)
        .Field("IsInFight", &PlayerAnimatorController::IsInFight)
        .Field("IsFiring", &PlayerAnimatorController::IsFiring)
        .Field("AnimationOffset", &PlayerAnimatorController::AnimationOffset)
        .Field("SettedAnimationOffset", &PlayerAnimatorController::SettedAnimationOffset)
        .Field("attackAnimation", &PlayerAnimatorController::attackAnimation)
        .Operation("SetRandomOffsetForAllAnimations",
                   &PlayerAnimatorController::SetRandomOffsetForAllAnimations)
        .Operation("SetMoveSpeed", &PlayerAnimatorController::SetMoveSpeed)
        .Operation("SetRunBool", &PlayerAnimatorController::SetRunBool)
        .Operation("SetIdleTrigger", &PlayerAnimatorController::SetIdleTrigger)
        .Operation("SetFiringTrigger", &PlayerAnimatorController::SetFiringTrigger)
        .Operation("ResetAttackTrigger", &PlayerAnimatorController::ResetAttackTrigger)
        .Operation("SetFiringBool", &PlayerAnimatorController::SetFiringBool)
        .Operation("SetIsInFight", &PlayerAnimatorController::SetIsInFight)
        .Operation("SetFireSpeed", &PlayerAnimatorController::SetFireSpeed)
        .Operation("SetDieTrigger", &PlayerAnimatorController::SetDieTrigger)
        .Operation("ResetDieTrigger", &PlayerAnimatorController::ResetDieTrigger)
        .Operation("SetVictoryAnimTrigger", &PlayerAnimatorController::SetVictoryAnimTrigger)
        .Operation("FireAnimTrigger", &PlayerAnimatorController::FireAnimTrigger);
}

void RegisterFighting() {
    using namespace Fighting;
    // The weapon types are found without a qualifier thanks to the using directive above, which
    // ends with this function.
    engine::Register<WeaponRifle>("WeaponRifle")
        .Base<engine::Behaviour>()
        .Field("spawnPoint", &WeaponRifle::spawnPoint)
        .Field("fireRate", &WeaponRifle::fireRate)
        .Field("gunPower", &WeaponRifle::gunPower)
        .Field("attackType", &WeaponRifle::attackType)
        .Field("weaponCollider", &WeaponRifle::weaponCollider)
        .Operation("DropWeapon", &WeaponRifle::DropWeapon)
        .Operation("WeaponDisappearSequence", &WeaponRifle::WeaponDisappearSequence);
    // Has to stay ahead of BulletScript, which names it as base. It contributes operations only,
    // and BulletScript below contributes fields only.
    engine::Register<AmmoBase>("AmmoBase")
        .Base<engine::Behaviour>()
        .Operation("MoveBullet", &AmmoBase::MoveBullet)
        .Operation("InvokeWaitForDisable", &AmmoBase::InvokeWaitForDisable)
        .Operation("ResetAmmo", &AmmoBase::ResetAmmo);
    // Derives from AmmoBase and not directly from engine::Behaviour, so the base given here must
    // follow the C++ inheritance if that ever changes.
    engine::Register<BulletScript>("BulletScript")
        .Base<AmmoBase>()
        .Field("ammoTrail", &BulletScript::ammoTrail)
        .Field("AmmoModel", &BulletScript::AmmoModel)
        .Field("bulletSpeed", &BulletScript::bulletSpeed)
        .Field("ExplodeParticle", &BulletScript::ExplodeParticle)
        .Field("ammoPower", &BulletScript::ammoPower)
        .Field("targetTransform", &BulletScript::targetTransform)
        .Field("bulletInteractionLayerMask", &BulletScript::bulletInteractionLayerMask)
        .Field("firedByHuman", &BulletScript::firedByHuman)
        .Field("ammoDirection", &BulletScript::ammoDirection)
        .Field("virtualTargetPosition", &BulletScript::virtualTargetPosition)
        .Field("gunType", &BulletScript::gunType)
        .Field("Unpooled", &BulletScript::Unpooled)
        .Field("hasHit", &BulletScript::hasHit);
    // The type name and its field name differ only in the case of the first letter, so the exact
    // spelling matters.
    engine::Register<HitParticle>("HitParticle")
        .Base<engine::Behaviour>()
        .Field("hitParticle", &HitParticle::hitParticle);
}

} // namespace

void RegisterCombatTypes() {
    // This guard is separate from the one in RegisterCaptureTypes. A program that calls both
    // functions reaches RegisterEngineTypesForGame twice, so that function has to tolerate a
    // repeated call.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    RegisterEngineTypesForGame();
    // No type in these five helpers names a base registered by another of them, so base relations
    // do not fix the order of the calls.
    RegisterPooling();
    RegisterHealth();
    RegisterUpgrades();
    RegisterAnimatorFacade();
    RegisterFighting();
}
