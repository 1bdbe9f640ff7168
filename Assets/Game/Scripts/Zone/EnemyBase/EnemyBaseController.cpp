/*
 * Keeps soldiers on their posts through two repeating checks that Start schedules and OnDisable
 * cancels. One replaces the fallen defenders of this base in a single pass; the other starts a
 * coroutine that fills open posts at the supplied outposts one by one. Both spawn from the same
 * template, paint the soldier in the owner's colours and send it to its post. The index links the
 * lists: slot i of EngagementItems and of EngagementItemsPositions describes the same post.
 */
#include "Assets/Game/Scripts/Zone/EnemyBase/EnemyBaseController.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Capturable/CapturableHuman.h"
#include "Assets/Game/Scripts/GlobalVariables.h"
#include "Assets/Game/Scripts/Humans/Enemy/BaseArea/EnemyBaseAreaFightingController.h"
#include "Assets/Game/Scripts/Humans/Enemy/EnemyColorController.h"
#include "Assets/Game/Scripts/Interfaces/IAIMoveableCharacter.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"

namespace Assets::Game::Scripts::Zone::EnemyBase {

using Humans::Enemy::BaseArea::EnemyBaseAreaFightingController;

void EnemyBaseController::InvokeCheckSoldiers() {
    for (std::size_t i = 0; i < SpawnedSoldiers.size(); ++i) {
        const engine::Ref<Capturable::Health>& current = SpawnedSoldiers[i];
        if (current && current->IsAlive()) {
            continue;
        }
        engine::GameObject* soldier = SpawnSoldier();
        Paint(*soldier);
        ZoneEngagementItems& set = OwnEngagementItems();
        // SpawnedSoldiers is filled from the hierarchy, not from the set, so its index is checked
        // against each of the set's lists separately.
        if (i < set.EngagementItems.size()) {
            set.EngagementItems[i] = soldier;
        }
        // Marks the post as manned for the next check. The template needs a Health component:
        // without one the slot would stay empty and each check would spawn another soldier.
        SpawnedSoldiers[i] = soldier->GetComponent<Capturable::Health>();
        if (auto* walker = soldier->GetComponent<Interfaces::IAIMoveableCharacter>();
            walker != nullptr && i < set.EngagementItemsPositions.size()) {
            walker->MoveWithNavmesh(set.EngagementItemsPositions[i]);
        }
    }
}

void EnemyBaseController::InvokeCheckNearbyBasesSoldiers() {
    // Does not wait for an earlier run to finish. With 0.5 s after each soldier, 12 open posts
    // take about 6 s, so a shorter spawn interval makes runs overlap.
    StartCoroutine(CheckNearbyBasesSoldiers());
}

engine::Coroutine EnemyBaseController::CheckNearbyBasesSoldiers() {
    // Copied: the list is scene data and may change while this routine waits.
    const std::vector<engine::Ref<Capturable::CapturableZone>> outposts = _capturableZone->OutPostBases;
    for (const engine::Ref<Capturable::CapturableZone>& outpost : outposts) {
        // An outpost the player holds (rebuilt for himself) has defenders of his own.
        if (!outpost || outpost->GetOwner() == TeamType::Player || !outpost->ZoneController) {
            continue;
        }
        ZoneEngagementItems* set =
            outpost->ZoneController->ZoneEngagementItemsController->GetActiveEngagementItems();
        if (set == nullptr) {
            continue;
        }
        // Kept as a handle because the set may be destroyed during the wait below; the loop
        // condition tests it and the outpost again after each resume.
        const engine::Ref<ZoneEngagementItems> setRef = set;
        for (std::size_t i = 0; setRef && outpost && i < setRef->EngagementItems.size(); ++i) {
            // Despite its name, the helper returns true when the post needs a soldier, so this
            // skips the manned ones.
            if (!IsHumanNullOrAlive(setRef->EngagementItems[i])) {
                continue;
            }
            engine::GameObject* soldier = SpawnSoldier();
            Paint(*soldier);
            if (auto* human = soldier->GetComponent<Capturable::CapturableHuman>()) {
                human->Owner = _capturableZone->Owner;
            }
            ToggleFlagConditions(*outpost, i, *soldier);
            // Overlapping runs would start a shake from a shaken scale and leave the base misshapen.
            _shake.Complete();
            _shake = engine::Tween::ShakeScale(transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                               kShakeRandomness, true);
            // Recorded before the wait, so an overlapping run sees this post as taken.
            setRef->EngagementItems[i] = soldier;
            // SpawnSoldier places the soldier under this base's parent, where Start looks for the
            // base's own defenders; one sent to an outpost must not stay there.
            soldier->transform()->SetParent(nullptr, true);
            MoveableCharacterOrders(*setRef, i, *soldier);
            // Reached only after a spawn, so manned posts are passed over without delay.
            co_await engine::WaitForSeconds{kSupplyInterval};
        }
    }
}

// Places the soldier at the spawn point, unrotated, as a sibling of this base. Colours, owner and
// orders are left to the callers.
engine::GameObject* EnemyBaseController::SpawnSoldier() {
    engine::Transform* parent = transform()->parent();
    return engine::Instantiate(*SoldierTemplate, _spawnPosition->transform()->position(),
                               engine::Quaternion::identity(), parent);
}

bool EnemyBaseController::IsHumanNullOrAlive(const engine::Ref<engine::GameObject>& soldier) {
    if (!soldier) {
        return true;
    }
    const auto* health = soldier->GetComponent<Capturable::Health>();
    // An object without a Health component counts as manned, so its post is not refilled.
    return health != nullptr && health->IsDead;
}

void EnemyBaseController::MoveableCharacterOrders(ZoneEngagementItems& set, std::size_t post,
                                                  engine::GameObject& soldier) {
    auto* walker = soldier.GetComponent<Interfaces::IAIMoveableCharacter>();
    // A soldier that cannot walk, or a post without a position, gets no orders here.
    if (walker == nullptr || post >= set.EngagementItemsPositions.size()) {
        return;
    }
    walker->MoveWithNavmesh(set.EngagementItemsPositions[post]);
    // The zone is looked for two levels above the set. In a shallower hierarchy the soldier is
    // given a null destination base.
    engine::Transform* zone =
        set.transform()->parent() != nullptr ? set.transform()->parent()->parent() : nullptr;
    walker->SetDestinationBase(zone != nullptr ? zone->GetComponent<ZoneController>() : nullptr);
}

void EnemyBaseController::ToggleFlagConditions(Capturable::CapturableZone& outpost, std::size_t post,
                                               engine::GameObject& soldier) {
    if (auto* defender = soldier.GetComponent<EnemyBaseAreaFightingController>()) {
        // Depends on the post, not on who is sent first: at a destroyed outpost with posts 0 to 4
        // open, only the soldier for post 0 gets the flag, and if only post 3 is open nobody does.
        // In other cases the flag is explicitly switched off.
        defender->ToggleFlag(post == 0 && outpost.ZoneController &&
                             outpost.ZoneController->GetCurrentZoneType() == ZoneType::Destroyed);
    }
}

ZoneEngagementItems& EnemyBaseController::OwnEngagementItems() const {
    auto* set = GetComponentInParent<ZoneEngagementItems>();
    // A base placed outside any set stops here with its object's name in the message.
    if (set == nullptr) {
        throw engine::MissingReferenceError("EnemyBaseController " + gameObject()->name() +
                                            " sits in no engagement set");
    }
    return *set;
}

void EnemyBaseController::Paint(engine::GameObject& soldier) const {
    if (auto* colors = soldier.GetComponent<Humans::Enemy::EnemyColorController>()) {
        // Reads the owner at spawn time, so soldiers made after a change of owner wear the new
        // team's material.
        colors->ChangeTeamColors(Managers::TeamsManager::Instance->GetTeamInfoByName(_capturableItem->Owner)
                                     .CharacterMaterial.get());
    }
}

void EnemyBaseController::Awake() {
    // A reference that is already set is kept; the component on this object is only a fallback.
    if (!_capturableItem) {
        _capturableItem = GetComponent<Capturable::CapturableItemBase>();
    }
}

void EnemyBaseController::Start() {
    SpawnedSoldiers.clear();
    engine::Transform* parent = transform()->parent();
    if (parent != nullptr) {
        // The order of this scan becomes the post order, so it must match the engagement set,
        // because replacements are paired with posts by index. Without a parent the list stays
        // empty and the base replaces no defenders of its own.
        for (Capturable::Health* health :
             parent->gameObject()->GetComponentsInChildren<Capturable::Health>()) {
            SpawnedSoldiers.emplace_back(health);
        }
    }
    // The checks are scheduled by name, so renaming either method means changing the strings here
    // and in OnDisable.
    InvokeRepeating("InvokeCheckSoldiers", kFirstCheckDelay, GlobalVariables::EnemyBaseSoldierSpawnTime);
    InvokeRepeating("InvokeCheckNearbyBasesSoldiers", kFirstCheckDelay,
                    GlobalVariables::EnemyBaseSoldierSpawnTime);
}

void EnemyBaseController::OnDisable() {
    CancelInvoke("InvokeCheckSoldiers");
    CancelInvoke("InvokeCheckNearbyBasesSoldiers");
    // Ends the shake too, so no tween goes on changing the scale of a disabled base.
    engine::Tweens::Kill(transform());
}

} // namespace Assets::Game::Scripts::Zone::EnemyBase
