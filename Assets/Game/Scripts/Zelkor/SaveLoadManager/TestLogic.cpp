/*
 * Exercises the save system by hand: Start fills a sample record, and Update saves, loads or makes
 * a round trip depending on input. The text shown comes from the freshly loaded copy, not from
 * _gameData, so it reflects what the file holds.
 */
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/TestLogic.h"

#include <sstream>

#include "engine/ui/Input.h"

namespace Zelkor::SaveLoadManager {

void TestLogic::Start() {
    _gameData = GameData{};
    _gameData.CurrentLevel = 1;
    _gameData.PlayerData.Health = 100;
    _gameData.PlayerData.Speed = 10.0f;
    for (const ItemBase& item : {ItemBase{"Katana", 25}, ItemBase{"Shield of Fire", 10}}) {
        _gameData.PlayerData.PlayerItems.push_back(item);
        // Prices mirror the item's value: Katana is 25 in both tables, keyed here by the whole
        // item and below by name alone.
        _gameData.PlayerData.ItemPrices[item] = static_cast<float>(item.Value);
        _gameData.ItemPrices[item.Name] = static_cast<float>(item.Value);
    }
    dmf = DataManagerFacade{};
}

void TestLogic::Update() {
    // S wins if both keys go down in the same frame.
    if (engine::Input::GetKeyDown(SDLK_s)) {
        dmf.Save(_gameData, kFileName);
    } else if (engine::Input::GetKeyDown(SDLK_l) && dmf.HasFileExists(kFileName)) {
        _gameData = dmf.Load<GameData>(kFileName);
    }
    if (engine::Input::GetMouseButton()) {
        // Saving first gives the load that follows a file to read.
        dmf.Save(_gameData, kFileName);
        const GameData loaded = dmf.Load<GameData>(kFileName);
        if (TestText != nullptr) {
            TestText->SetText(Describe(loaded));
        }
    }
}

// The sample data gives "1 === Katana 25 --- 100 --- Katana 25". An empty price table or item list
// leaves its part blank.
std::string TestLogic::Describe(const GameData& data) {
    std::ostringstream text;
    text << data.CurrentLevel << " === ";
    if (!data.ItemPrices.empty()) {
        text << data.ItemPrices.begin()->first << " " << data.ItemPrices.begin()->second;
    }
    text << " --- " << data.PlayerData.Health << " --- ";
    if (!data.PlayerData.PlayerItems.empty()) {
        const ItemBase& item = data.PlayerData.PlayerItems.front();
        // The list and the price map are separate, so an item may lack a price; it is then shown
        // as 0.
        const auto price = data.PlayerData.ItemPrices.find(item);
        text << item.Name << " " << (price != data.PlayerData.ItemPrices.end() ? price->second : 0.0f);
    }
    return text.str();
}

} // namespace Zelkor::SaveLoadManager
