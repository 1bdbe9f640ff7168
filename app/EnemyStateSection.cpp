/*
 * Builds the "enemies" part of the state dump: the commander's health, enemy soldiers, the
 * player's base defenders, the zones with their posts, and the navigation mesh's tile count.
 * EnemyState gathers these from helpers that look up the live scene objects anew on each call, so
 * nothing is cached and no order of calls matters between them. Soldiers of different controller
 * types go through one helper and so share the same fields. Absent things are mostly written as
 * null rather than left out, which keeps the keys steady for whoever reads the dump.
 */
#include "app/EnemyStateSection.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"
#include "engine/debug/StateDump.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Humans/Enemy/BaseArea/EnemyBaseAreaFightingController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolCommanderController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedController.h"
#include "Assets/Game/Scripts/Humans/Player/BaseArea/PlayerBaseAreaFightingController.h"
#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"

#include "app/DumpValues.h"

namespace looplegion {

namespace {

using Json = nlohmann::json;
using namespace Assets::Game::Scripts;

Json Position(const engine::Vector3& position) {
    return Json::array({position.x, position.y, position.z});
}

// Tests the reference before following it, so a soldier without a target gives null.
Json NameOf(const engine::Ref<Capturable::Health>& target) {
    return target ? Json(target->gameObject()->name()) : Json(nullptr);
}

// The caller passes the state as ready JSON because the controllers keep it in different forms:
// enemies as enumerations, player defenders as a flag. `kind` tells the controllers apart once
// they share a list.
Json Soldier(const engine::Component& soldier, const char* kind, Json state,
             const engine::Ref<Capturable::Health>& target) {
    // A soldier without a Health component shows null health and dead false, so false alone does
    // not prove it is alive.
    const auto* health = soldier.GetComponent<Capturable::Health>();
    return {{"name", soldier.gameObject()->name()},
            {"kind", kind},
            {"position", Position(soldier.transform()->position())},
            {"state", std::move(state)},
            {"health", health != nullptr ? Json(health->currentHealth) : Json(nullptr)},
            {"dead", health != nullptr && health->IsDead},
            {"target", NameOf(target)}};
}

// One flat list: patrol commanders first, then recruits, then base defenders. Only the defenders
// carry the extra "flag" and "post" keys.
Json Enemies() {
    Json out = Json::array();
    for (auto* commander :
         engine::FindObjectsOfType<Humans::Enemy::Patrol::EnemyPatrolCommanderController>()) {
        out.push_back(
            Soldier(*commander, "PatrolCommander", EnumName(commander->HumanState), commander->_target));
    }
    for (auto* recruit : engine::FindObjectsOfType<Humans::Enemy::Patrol::EnemyPatrolRecruitedController>()) {
        out.push_back(Soldier(*recruit, "PatrolRecruit", EnumName(recruit->HumanState), recruit->_target));
    }
    for (auto* defender :
         engine::FindObjectsOfType<Humans::Enemy::BaseArea::EnemyBaseAreaFightingController>()) {
        Json entry = Soldier(*defender, "BaseDefender", EnumName(defender->Humanstate), defender->_target);
        entry["flag"] = defender->CarriesFlag();
        // A destination of exactly zero is read as no post assigned, so it becomes null instead of
        // a position at the world's origin.
        entry["post"] = defender->targetDestinationPoint == engine::Vector3::zero()
                            ? Json(nullptr)
                            : Position(defender->targetDestinationPoint);
        out.push_back(std::move(entry));
    }
    return out;
}

Json PlayerDefenders() {
    Json out = Json::array();
    for (auto* defender :
         engine::FindObjectsOfType<Humans::Player::BaseArea::PlayerBaseAreaFightingController>()) {
        // The flag is written as a word, so "state" is text here, while "dead" still comes from
        // the Health component.
        out.push_back(
            Soldier(*defender, "PlayerDefender", defender->_isAlive ? "Alive" : "Die", defender->_target));
    }
    return out;
}

// Keyed by zone name; a post's holder is null when it is empty.
Json Bases() {
    Json out = Json::object();
    for (Capturable::CapturableZone* zone : engine::FindObjectsOfType<Capturable::CapturableZone>()) {
        // Zones without a controller or engagement items are left out altogether; the lines below
        // follow both references unchecked.
        if (!zone->ZoneController || !zone->ZoneController->ZoneEngagementItemsController) {
            continue;
        }
        // May be null when no set is active. The zone is then still listed, with a null side and
        // an empty posts array.
        const Zone::ZoneEngagementItems* set =
            zone->ZoneController->ZoneEngagementItemsController->GetActiveEngagementItems();
        Json posts = Json::array();
        if (set != nullptr) {
            // Items and positions are parallel lists matched by index. The position list may be
            // the shorter one, so each read from it is guarded: a post beyond its end gets a null
            // position and atPost false.
            for (std::size_t i = 0; i < set->EngagementItems.size(); ++i) {
                const engine::GameObject* holder = set->EngagementItems[i].get();
                const auto* health = holder != nullptr ? holder->GetComponent<Capturable::Health>() : nullptr;
                posts.push_back(
                    {{"position", i < set->EngagementItemsPositions.size()
                                      ? Position(set->EngagementItemsPositions[i])
                                      : Json(nullptr)},
                     {"holder", holder != nullptr ? Json(holder->name()) : Json(nullptr)},
                     {"alive", health != nullptr && health->IsAlive()},
                     {"atPost", holder != nullptr && i < set->EngagementItemsPositions.size() &&
                                    engine::Vector3::Distance(holder->transform()->position(),
                                                              set->EngagementItemsPositions[i]) <= 2.0f}});
            }
        }
        // Assignment by name means that of two zones with the same name, the later one found
        // replaces the earlier.
        out[zone->gameObject()->name()] = {
            {"type", EnumName(zone->ZoneController->GetCurrentZoneType())},
            {"side", set == nullptr ? Json(nullptr) : Json(set->gameObject()->name())},
            {"posts", posts}};
    }
    return out;
}

// What the enemy has done to the player's commander.
Json CommanderHealth() {
    auto* commander = Humans::Player::Commander::PlayerCommanderController::Instance.get();
    const auto* health = commander != nullptr ? commander->GetComponent<Capturable::Health>() : nullptr;
    // Null covers both a scene without a commander and a commander without Health.
    if (health == nullptr) {
        return nullptr;
    }
    return {{"health", health->currentHealth}, {"max", health->maxHealth}, {"dead", health->IsDead}};
}

Json EnemyState() {
    return {{"commander", CommanderHealth()},
            {"soldiers", Enemies()},
            {"playerDefenders", PlayerDefenders()},
            {"bases", Bases()},
            {"navMeshTiles", engine::NavMesh::tileCount()}};
}

} // namespace

// Hands over the function, not its result, so the values are those at the time the dump calls it.
void AddEnemyStateSection() {
    engine::StateDump::Add("enemies", EnemyState);
}

} // namespace looplegion
