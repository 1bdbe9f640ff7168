/*
 * Saves a nested record to a named file and reads it back, checks the messages of loads that must
 * fail, and follows level progress kept in the preferences. Calls on the facade use the bare name,
 * while the file in the data folder carries the .zelk extension, so checks against the disk spell
 * out the full name.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "engine/platform/PlayerPrefs.h"

#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/DataManagerFacade.h"
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/GameData.h"
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/PlayerPrefManagerFacade.h"

#include "tests/game/GameFixture.h"

namespace {

using namespace Zelkor::SaveLoadManager;

class DataManagerTest : public game_tests::GameFixture {
protected:
    // One price map is keyed by the whole item and the other by its name, so a round trip covers a
    // struct as a map key as well as a string.
    static GameData Sample() {
        GameData data;
        data.CurrentLevel = 1;
        data.PlayerData.Health = 100;
        data.PlayerData.Speed = 10.0f;
        for (const ItemBase& item : {ItemBase{"Katana", 25}, ItemBase{"Shield of Fire", 10}}) {
            data.PlayerData.PlayerItems.push_back(item);
            data.PlayerData.ItemPrices[item] = static_cast<float>(item.Value);
            data.ItemPrices[item.Name] = static_cast<float>(item.Value);
        }
        return data;
    }

    // An action that throws nothing gives an empty string, in which find returns npos, so the
    // checks on the message fail in that case too.
    std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    DataManagerFacade facade;
};

TEST_F(DataManagerTest, RecordsRoundTripThroughTheirFile) {
    EXPECT_FALSE(facade.HasFileExists("GameData"));
    facade.Save(Sample(), "GameData");
    EXPECT_TRUE(facade.HasFileExists("GameData"));
    EXPECT_TRUE(engine::File::Exists(dataFolder / "GameData.zelk"));

    const GameData loaded = facade.Load<GameData>("GameData");
    EXPECT_EQ(loaded.CurrentLevel, 1);
    EXPECT_EQ(loaded.PlayerData.Health, 100);
    EXPECT_EQ(loaded.PlayerData.Speed, 10.0f);
    ASSERT_EQ(loaded.PlayerData.PlayerItems.size(), 2u);
    EXPECT_EQ(loaded.PlayerData.PlayerItems[1].Name, "Shield of Fire");
    EXPECT_EQ(loaded.PlayerData.ItemPrices.at(ItemBase{"Katana", 25}), 25.0f);
    EXPECT_EQ(loaded.ItemPrices.at("Shield of Fire"), 10.0f);

    facade.Delete("GameData");
    EXPECT_FALSE(facade.HasFileExists("GameData"));
    facade.Delete("GameData"); // nothing left to delete
}

TEST_F(DataManagerTest, BadFilesFailWithAMessageNamingTheFile) {
    EXPECT_NE(ErrorOf([&] { facade.Load<GameData>("Missing"); }).find("Missing.zelk"), std::string::npos);

    // This file is written by the facade itself but holds just the player part, so the load has to
    // be refused for its kind of record.
    facade.Save(Sample().PlayerData, "Player");
    EXPECT_NE(ErrorOf([&] { facade.Load<GameData>("Player"); }).find("another kind of record"),
              std::string::npos);

    ASSERT_TRUE(engine::File::WriteAllText(dataFolder / "Broken.zelk", "\xa1\x64ty"));
    EXPECT_NE(ErrorOf([&] { facade.Load<GameData>("Broken"); }).find("not a data file"), std::string::npos);
}

TEST_F(DataManagerTest, LevelProgressStartsAtOneAndKeepsWhatIsSaved) {
    PlayerPrefManagerFacade prefs;
    EXPECT_EQ(prefs.LoadLevelProgress(), 1);
    // Loading alone is enough to leave the starting level in the preference.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 1);
    prefs.SaveLevelProgress(7);
    EXPECT_EQ(prefs.LoadLevelProgress(), 7);
}

} // namespace
