/*
 * Builds JSON for the commander, his squad and the enemy-layer targets and joins the three into
 * one object. AddSquadStateSection hands the function SquadState to the state dump, not a finished
 * value, so the scene is read when that function is called. The commander and the squad come from
 * their singletons, the targets from a search for Health components. Nothing is kept between
 * calls, and a missing commander or squad is written as null under its usual key.
 */
#include "app/SquadStateSection.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"
#include "engine/debug/StateDump.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/HumanState.h"
#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"

#include "app/DumpValues.h"

namespace looplegion {

namespace {

using Json = nlohmann::json;
using Assets::Game::Scripts::Capturable::Health;
using Assets::Game::Scripts::Humans::Player::GroupControllerPlayer;
using Assets::Game::Scripts::Humans::Player::Commander::PlayerCommanderController;

// Three numbers in x, y, z order: (1, 0, -2) becomes [1.0, 0.0, -2.0].
Json Position(const engine::Vector3& position) {
    return Json::array({position.x, position.y, position.z});
}

Json Commander() {
    PlayerCommanderController* commander = PlayerCommanderController::Instance.get();
    if (commander == nullptr) {
        return nullptr;
    }
    // Having no target is a normal case: the key stays and holds null.
    Health* target = commander->_target.get();
    return {{"position", Position(commander->transform()->position())},
            {"state", EnumName(commander->HumanState)},
            {"target", target != nullptr ? Json(target->gameObject()->name()) : Json(nullptr)}};
}

Json Squad() {
    GroupControllerPlayer* squad = GroupControllerPlayer::Instance.get();
    if (squad == nullptr) {
        return nullptr;
    }
    Json members = Json::array();
    // An empty slot is written as null rather than skipped, so an index in the array matches the
    // index in groupMembers. The size is the controller's own count and is not taken from this
    // array.
    for (const auto& member : squad->groupMembers) {
        members.push_back(member ? Position(member->transform()->position()) : Json(nullptr));
    }
    return {{"size", squad->GetGroupMemberCount()}, {"members", members}};
}

// Keyed by the zone and object name ("Outpost1/Guard2"); a body that left its zone is keyed by its
// own name, and a repeated key gets a counter so that no target hides another.
std::string TargetKey(const engine::GameObject& object) {
    std::string key = object.name();
    // Starts at the parent, so a zone component on the object itself does not count, and stops at
    // the nearest zone above it. Levels between the two are left out of the key.
    for (const engine::Transform* up = object.transform()->parent(); up != nullptr; up = up->parent()) {
        if (up->gameObject()->GetComponent<Assets::Game::Scripts::Capturable::CapturableZone>() != nullptr) {
            return up->gameObject()->name() + "/" + key;
        }
    }
    return key;
}

Json Targets() {
    const std::int32_t enemyLayer =
        Assets::Game::Scripts::Managers::LayerTagManager::Instance().EnemyLayerIndex();
    Json out = Json::object();
    for (Health* health : engine::FindObjectsOfType<Health>()) {
        // The layer of the object carrying the Health decides, not that of its parents or
        // children.
        if (health->gameObject()->layer() != enemyLayer) {
            continue;
        }
        const std::string base = TargetKey(*health->gameObject());
        std::string key = base;
        // The first object keeps the plain key: three called "Guard" outside a zone become
        // "Guard", "Guard (2)" and "Guard (3)", numbered in the order the search returns them.
        for (int repeat = 2; out.contains(key); ++repeat) {
            key = base + " (" + std::to_string(repeat) + ")";
        }
        out[key] = {{"health", health->currentHealth}, {"dead", health->IsDead}};
    }
    return out;
}

Json SquadState() {
    return {{"commander", Commander()}, {"squad", Squad()}, {"targets", Targets()}};
}

} // namespace

void AddSquadStateSection() {
    engine::StateDump::Add("squad", SquadState);
}

} // namespace looplegion
