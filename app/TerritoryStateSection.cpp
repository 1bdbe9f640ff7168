/*
 * Reports the money side and the map side of the level as two separate JSON sections. Economy
 * reads the money manager and the carry upgrade and counts medals, while Territory joins the zones
 * and tiles found in the scene with the list of the teams manager. AddTerritoryStateSections
 * registers both builders, and each gathers its values anew when it is called. A missing money or
 * teams manager gives null in place of its object.
 */
#include "app/TerritoryStateSection.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/debug/StateDump.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Area/MapTile.h"
#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Capturable/StarMedalMoney.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"
#include "Assets/Game/Scripts/Upgrade/PlayerCarryCapacityUpgrade.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"

#include "app/DumpValues.h"

namespace looplegion {

namespace {

using Json = nlohmann::json;
using namespace Assets::Game::Scripts;

// Medals out of their pool and not yet picked up.
int MedalsOnGround() {
    int count = 0;
    for (const Capturable::StarMedalMoney* medal : engine::FindObjectsOfType<Capturable::StarMedalMoney>()) {
        // A collected medal adds 0, so five medals found with two collected count as 3.
        count += medal->HasCollected ? 0 : 1;
    }
    return count;
}

Json Economy() {
    Managers::MoneyManager* money = Managers::MoneyManager::Instance.get();
    if (money == nullptr) {
        return nullptr;
    }
    // Stays null without a carry capacity upgrade, which keeps "not there" apart from a capacity
    // of 0.
    Json capacity = nullptr;
    if (Upgrade::PlayerCarryCapacityUpgrade* upgrade = Upgrade::PlayerCarryCapacityUpgrade::Instance.get()) {
        capacity = upgrade->GetCurrentLevelValues().CurrentValue;
    }
    return {{"money", money->moneyAmount},
            {"medals",
             {{"Gold", money->GoldMedalCount},
              {"Silver", money->SilverMedalCount},
              {"Bronze", money->BronzeMedalCount}}},
            {"load", money->GetPlayerCurrentCapacity()},
            {"medalsOnGround", MedalsOnGround()},
            {"capacity", capacity}};
}

// Keyed by object name, so a level reads as "Outpost1", "Opponent1Base", ...
Json Zones() {
    Json out = Json::object();
    for (Capturable::CapturableZone* zone : engine::FindObjectsOfType<Capturable::CapturableZone>()) {
        Json entry = {{"basetype", EnumName(zone->Basetype)},
                      {"owner", EnumName(zone->Owner)},
                      {"capturable", zone->CanCapturable}};
        // The "type" key exists only for a zone that has a controller; a reader of the dump must
        // expect it to be absent, not null.
        if (Zone::ZoneController* controller = zone->ZoneController.get()) {
            entry["type"] = EnumName(controller->GetCurrentZoneType());
        }
        out[zone->gameObject()->name()] = entry;
    }
    return out;
}

Json Tiles() {
    // The name is the whole key, so tiles need distinct names to have an entry each. By default
    // nlohmann sorts object keys, so the order of the search does not show in the output.
    Json out = Json::object();
    for (Area::MapTile* tile : engine::FindObjectsOfType<Area::MapTile>()) {
        out[tile->gameObject()->name()] = EnumName(tile->Owner);
    }
    return out;
}

Json Teams() {
    // Null stands for no manager; a manager with an empty list gives an empty object.
    Managers::TeamsManager* manager = Managers::TeamsManager::Instance.get();
    if (manager == nullptr) {
        return nullptr;
    }
    Json out = Json::object();
    for (const Managers::Team& team : manager->TeamsList) {
        // EnumName gives JSON, but an object key has to be a plain string. The typed get unwraps
        // it and throws if the value is not a string.
        out[EnumName(team.TeamInfo.TeamName).get<std::string>()] = team.IsActive;
    }
    return out;
}

Json Territory() {
    return {{"zones", Zones()}, {"tiles", Tiles()}, {"teams", Teams()}};
}

} // namespace

void AddTerritoryStateSections() {
    engine::StateDump::Add("economy", Economy);
    engine::StateDump::Add("territory", Territory);
}

} // namespace looplegion
