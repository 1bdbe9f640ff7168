/*
 * Builds a fresh View on each call from the singletons and components in the scene at that moment,
 * and keeps nothing between calls. Perceive fills the single values first, then hands the View to
 * the readers, which append to its lists without clearing them and so need a new one. Where an
 * object is absent the field keeps its default. The readers do not depend on each other's results.
 */
#include "app/AutoplayPerception.h"

#include <algorithm>
#include <cstdlib>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Capturable/StarMedalMoney.h"
#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/Humans/Enemy/BaseArea/EnemyBaseAreaFightingController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolCommanderController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedController.h"
#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/Managers/GamePlayManager.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaReferences.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaReferences.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitAreaReferences.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaReferences.h"
#include "Assets/Game/Scripts/UI/UpgradeAreaCanvas.h"
#include "Assets/Game/Scripts/Upgrade/PlayerCarryCapacityUpgrade.h"
#include "Assets/Game/Scripts/UpgradeManager.h"

#include "app/ObjectPath.h"

namespace looplegion::autoplay {

namespace {

using namespace Assets::Game::Scripts;

// Height is dropped and world z lands in the y of the result, so every position in the View has to
// be read that way.
engine::Vector2 Ground(const engine::Component& component) {
    const engine::Vector3 p = component.transform()->position();
    return {p.x, p.z};
}

// A soldier without a Health component counts as alive for as long as its object is active.
bool Alive(const engine::Component& soldier) {
    const auto* health = soldier.GetComponent<Capturable::Health>();
    return soldier.gameObject()->activeInHierarchy() && (health == nullptr || !health->IsDead);
}

// The level's own win or loss is asked first and overrides the game manager; its other states fall
// through. Without a game manager the phase is Loading, in which the planner gives no orders.
View::Phase PhaseNow() {
    if (const Gameplaymanagernew* level = Gameplaymanagernew::Instance.get()) {
        if (level->GameState() == ::GameState::LevelComplete) {
            return View::Phase::Won;
        }
        if (level->GameState() == ::GameState::LevelFail) {
            return View::Phase::Lost;
        }
    }
    const Managers::GamePlayManager* game = Managers::GamePlayManager::Instance.get();
    if (game == nullptr) {
        return View::Phase::Loading;
    }
    switch (game->GameState()) {
    case ::GameState::MainMenu:
        return View::Phase::Menu;
    case ::GameState::LevelComplete:
        return View::Phase::Won;
    case ::GameState::LevelFail:
        return View::Phase::Lost;
    // Any state not named above counts as playing, so a new one would set the bot moving.
    default:
        return View::Phase::Playing;
    }
}

float ZoneRadius(const Capturable::CapturableZone& zone) {
    const auto* sphere = dynamic_cast<const engine::SphereCollider*>(zone._collider.get());
    // The cast gives null both for a zone with no collider and for a collider of another shape;
    // either takes the fixed radius.
    if (sphere == nullptr) {
        return 3.5f;
    }
    const engine::Vector3 scale = zone.transform()->lossyScale();
    // The largest axis sets the size, and the absolute values keep a mirrored object from
    // shrinking it: radius 2 at scale (1, 1, -2) gives 4.
    return sphere->radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

void ReadZones(View& view) {
    for (Capturable::CapturableZone* zone : engine::FindObjectsOfType<Capturable::CapturableZone>()) {
        ZoneView entry;
        entry.name = zone->gameObject()->name();
        entry.position = Ground(*zone);
        entry.radius = ZoneRadius(*zone);
        entry.small = zone->Basetype == CapturableItemType::Small;
        entry.lastBase = zone->IsLastBase;
        // The planner only compares this number with the last base's, to tell which outposts
        // belong to its side.
        entry.team = static_cast<int>(zone->Owner);
        entry.ours = zone->Owner == TeamType::Player;
        entry.capturable = zone->CanCapturable;
        const Zone::ZoneController* controller = zone->ZoneController.get();
        // A zone without a controller is reported as not standing, and the planner then never
        // targets it.
        entry.standing = controller != nullptr && controller->GetCurrentZoneType() == ZoneType::Normal;
        view.zones.push_back(std::move(entry));
    }
    // Sorting makes the order independent of how the scene search returns the zones. The planner
    // keeps the first of equal scores, so ties go to the name that sorts first.
    std::sort(view.zones.begin(), view.zones.end(),
              [](const ZoneView& a, const ZoneView& b) { return a.name < b.name; });
}

// The recruit, converter and upgrade areas have one slot each, so with several in the scene the
// last one found wins. Pads are collected in a list.
void ReadAreas(View& view) {
    for (auto* recruit : engine::FindObjectsOfType<States::RecruitArea::RecruitAreaReferences>()) {
        view.recruit = Ground(*recruit);
        view.recruitPrice = static_cast<float>(recruit->StartPrice);
    }
    for (auto* converter : engine::FindObjectsOfType<States::ConverterArea::ConverterAreaReferences>()) {
        view.converter = Ground(*converter);
    }
    for (auto* upgrade : engine::FindObjectsOfType<States::UpgradeArea::UpgradeAreaReferences>()) {
        view.upgrade = Ground(*upgrade);
    }
    for (auto* pad : engine::FindObjectsOfType<States::RebuildArea::RebuildAreaReferences>()) {
        const engine::Transform* zone = pad->transform()->parent();
        // The parent supplies the zone name by which the planner follows a rebuild. A pad paid
        // down to 0 drops out of the list, and that ends the task.
        if (zone != nullptr && pad->CurrentPrice > 0.0f) {
            view.pads.push_back({zone->gameObject()->name(), Ground(*pad), pad->CurrentPrice});
        }
    }
}

void ReadPanel(View& view) {
    const UpgradeManager* manager = UpgradeManager::Instance.get();
    if (manager == nullptr || !manager->UpgradeMenu) {
        return;
    }
    // Set before the canvas is looked up, so it holds even when no rows can be read. The rows are
    // also read while the panel is shut, since the planner weighs a visit by them.
    view.panelOpen = manager->IsUpgradeMenuOpen();
    // The panel is hidden most of the time: look only under it, not through every inactive level.
    const UI::UpgradeAreaCanvas* found =
        manager->UpgradeMenu->GetComponentInChildren<UI::UpgradeAreaCanvas>(true);
    if (found == nullptr) {
        return;
    }
    const UI::UpgradeAreaCanvas& panel = *found;
    const auto row = [&view](UpgradeRowView::Kind kind, const engine::Ref<engine::Button>& button,
                             const engine::Ref<engine::Text>& price) {
        if (button && price) {
            // A label that does not begin with a number gives a price of 0, and the planner buys
            // only rows priced above 0.
            view.upgrades.push_back({kind, ObjectPath(*button->gameObject()),
                                     std::atoi(price->text().c_str()), button->interactable()});
        }
    };
    // The order is a priority: the planner taps the first row it wants and can afford.
    row(UpgradeRowView::Kind::Soldier, panel.SoldierBuyButton, panel.SoldierBuyMoneyText);
    row(UpgradeRowView::Kind::Speed, panel.PlayerSpeedBuyButton, panel.PlayerSpeedBuyMoneyText);
    row(UpgradeRowView::Kind::Capacity, panel.CarryCapacityBuyButton, panel.CarryCapacityBuyMoneyText);
}

// Patrol commanders and their recruits share one list, base defenders get another. The planner
// bends its rings round patrols only, but keeps away from both when it judges a medal or pad, so
// moving a type between the lists changes the ring.
void ReadPeople(View& view) {
    using namespace Humans::Enemy;
    for (auto* patrol : engine::FindObjectsOfType<Patrol::EnemyPatrolCommanderController>()) {
        if (Alive(*patrol)) {
            view.patrols.push_back(Ground(*patrol));
        }
    }
    for (auto* patrol : engine::FindObjectsOfType<Patrol::EnemyPatrolRecruitedController>()) {
        if (Alive(*patrol)) {
            view.patrols.push_back(Ground(*patrol));
        }
    }
    for (auto* defender : engine::FindObjectsOfType<BaseArea::EnemyBaseAreaFightingController>()) {
        if (Alive(*defender)) {
            view.defenders.push_back(Ground(*defender));
        }
    }
    for (const Capturable::StarMedalMoney* medal : engine::FindObjectsOfType<Capturable::StarMedalMoney>()) {
        // The planner ends a collect once no medal lies at its spot; a collected one left in the
        // list would hold it there until the time limit.
        if (!medal->HasCollected) {
            view.medals.push_back(Ground(*medal));
        }
    }
}

} // namespace

View Perceive() {
    View view;
    view.phase = PhaseNow();
    if (const auto* commander = Humans::Player::Commander::PlayerCommanderController::Instance.get()) {
        view.commander = Ground(*commander);
        // Without a Health component, or with a maximum of 0, the bar stays at full and the
        // division is skipped. Health below zero reads as 0.
        if (const auto* health = commander->GetComponent<Capturable::Health>();
            health != nullptr && health->maxHealth > 0.0f) {
            view.health = std::max(0.0f, health->currentHealth / health->maxHealth);
        }
    }
    if (auto* squad = Humans::Player::GroupControllerPlayer::Instance.get()) {
        // One member is taken off for the commander: a group of 6 is a squad of 5, and an empty
        // group gives 0 instead of -1.
        view.squad = std::max(0, squad->GetGroupMemberCount() - 1);
    }
    if (const Managers::MoneyManager* money = Managers::MoneyManager::Instance.get()) {
        view.money = money->moneyAmount;
        view.load = money->GetPlayerCurrentCapacity();
    }
    if (Upgrade::PlayerCarryCapacityUpgrade* upgrade = Upgrade::PlayerCarryCapacityUpgrade::Instance.get()) {
        // The fraction is cut off. Without the upgrade object capacity stays 0, and the planner
        // then collects no medals.
        view.capacity = static_cast<int>(upgrade->GetCurrentLevelValues().CurrentValue);
    }
    ReadZones(view);
    ReadAreas(view);
    ReadPanel(view);
    ReadPeople(view);
    return view;
}

} // namespace looplegion::autoplay
