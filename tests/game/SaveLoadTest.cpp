#include <filesystem>
#include <string>

#include "engine/platform/File.h"
#include "engine/platform/PlayerPrefs.h"

#include "Assets/Game/Scripts/JsonHelper.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/PlayerPrefManager.h"

#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class SaveLoadTest : public game_tests::GameFixture {
protected:
    // A new run: the table is forgotten and the file read again.
    static void Restart() { SaveLoad::Reload(); }

    int CorruptCopies() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
            count += entry.path().extension() == ".corrupt" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(SaveLoadTest, MissingFileIsCreatedEmptyAndDefaultsReturned) {
    testing_support::LogCapture log;
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "New Game Creation Successful: " + SaveLoad::GetPath().string()));
    const auto text = engine::File::ReadAllText(SaveLoad::GetPath());
    ASSERT_TRUE(text);
    const auto json = nlohmann::json::parse(*text);
    EXPECT_TRUE(json["_savedData"].empty());
    EXPECT_EQ(json["hashValue"], SaveLoad::HashGenerator(nlohmann::json::array().dump(4)));
}

TEST_F(SaveLoadTest, TypedKeysRoundTripThroughTheFile) {
    const SaveKeys::Keys<float> percent("Control_defaultSoldierIncreasePercent", 0.5f);
    const SaveKeys::Keys<engine::Vector3> offset("Camera_defaultOffset", engine::Vector3());
    const SaveKeys::Keys<std::string> text("Name", "none");
    SaveLoad::Save(SaveKeys::_level.Key, 3);
    SaveLoad::Save(percent.Key, 12.5f);
    SaveLoad::Save(offset.Key, engine::Vector3(1.0f, -2.0f, 3.5f));
    SaveLoad::Save(text.Key, std::string("Zed"));
    SaveLoad::Save(SaveKeys::_level.Key, 4); // replaces, keeping its place
    SaveLoad::SaveProgress();

    Restart();
    testing_support::LogCapture log;
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 4);
    EXPECT_FALSE(log.Contains("File tampering detected"));
    EXPECT_EQ(SaveLoad::Fetch(percent), 12.5f);
    EXPECT_EQ(SaveLoad::Fetch(offset), engine::Vector3(1.0f, -2.0f, 3.5f));
    EXPECT_EQ(SaveLoad::Fetch(text), "Zed");
    const auto json = nlohmann::json::parse(*engine::File::ReadAllText(SaveLoad::GetPath()));
    EXPECT_EQ(json["_savedData"].size(), 4u);
    EXPECT_EQ(json["_savedData"][0]["_key"], "Level");
    EXPECT_EQ(json["_savedData"][0]["_value"], R"({"Value":[4]})");
}

TEST_F(SaveLoadTest, SaveWithoutSaveProgressIsLostOnRestart) {
    SaveLoad::Save(SaveKeys::_level.Key, 9);
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 9);
    Restart();
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
}

TEST_F(SaveLoadTest, DeleteProgressKeepsTheTableButResetClearsIt) {
    SaveLoad::Save(SaveKeys::_level.Key, 5);
    SaveLoad::SaveProgress();
    SaveLoad::DeleteProgress();
    EXPECT_FALSE(engine::File::Exists(SaveLoad::GetPath()));
    SaveLoad::SaveProgress();
    Restart();
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 5);

    SaveLoad::ResetProgress();
    EXPECT_TRUE(SaveLoad::isProgressLoaded());
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
    EXPECT_FALSE(engine::File::Exists(SaveLoad::GetPath()));
}

// Each bad file is set aside, reported as tampering, and progress starts over.
TEST_F(SaveLoadTest, BadFilesResetProgress) {
    struct Case {
        const char* label;
        std::string (*spoil)(std::string);
    };
    const Case cases[] = {
        {"edited value",
         [](std::string text) {
             const size_t at = text.find("[7]");
             return text.replace(at, 3, "[8]");
         }},
        {"not JSON", [](std::string text) { return text.substr(0, text.size() / 2); }},
        {"wrong shape", [](std::string) { return std::string(R"({"hashValue": 3, "_savedData": {}})"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveLoad::ResetProgress();
        SaveLoad::Save(SaveKeys::_level.Key, 7);
        SaveLoad::SaveProgress();
        const std::string original = *engine::File::ReadAllText(SaveLoad::GetPath());
        ASSERT_TRUE(engine::File::WriteAllText(SaveLoad::GetPath(), c.spoil(original)));
        const int copiesBefore = CorruptCopies();

        Restart();
        testing_support::LogCapture log;
        EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
        ASSERT_GE(log.lines().size(), 2u);
        EXPECT_EQ(log.lines()[0].text, "File tampering detected. Resetting Progress");
        EXPECT_EQ(log.lines()[1].text, "Game Load Successful: " + SaveLoad::GetPath().string());
        EXPECT_EQ(CorruptCopies(), copiesBefore + 1);
        const auto json = nlohmann::json::parse(*engine::File::ReadAllText(SaveLoad::GetPath()));
        EXPECT_TRUE(json["_savedData"].empty());
    }
}

TEST_F(SaveLoadTest, DigestIsSixtyFourLowercaseHexDigits) {
    for (const std::string& input : {std::string(), std::string("abc"), std::string("\xc3\xa9t\xc3\xa9")}) {
        const std::string digest = SaveLoad::HashGenerator(input);
        EXPECT_EQ(digest.size(), 64u);
        EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos) << digest;
    }
    EXPECT_EQ(SaveLoad::HashGenerator("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(SaveLoadTest, UndecodableValueFailsTheFetch) {
    SaveLoad::Save(std::string("Name"), std::string("text"));
    EXPECT_THROW(SaveLoad::Fetch(SaveKeys::Keys<int>("Name", 0)), nlohmann::json::exception);
}

TEST(JsonHelperTest, WrapsOneValueInAnArray) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{3}, false), R"({"Value":[3]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Value":[3]})"), std::vector<int>{3});
    EXPECT_THROW(JsonHelper::FromJson<int>("[3]"), nlohmann::json::exception);
}

using PlayerPrefManagerTest = game_tests::GameFixture;

TEST_F(PlayerPrefManagerTest, FreshInstallStartsAtLevelOne) {
    Zelkor::SaveLoadManager::PlayerPrefManager manager;
    EXPECT_EQ(manager.LoadLevelProgress(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 1);
    manager.SaveLevelProgress(6);
    EXPECT_EQ(manager.LoadLevelProgress(), 6);
}

} // namespace
