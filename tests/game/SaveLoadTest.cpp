/*
 * Exercises a keyed save table that lives in memory and is written to one JSON file together with
 * a digest of its entries. Save changes the table, SaveProgress writes it out, and the first Fetch
 * after a Reload reads the file again. The tests therefore often save, write, damage the file,
 * restart and fetch, then look at the log and at the .corrupt copies in the data folder. Further
 * cases cover failed writes, numbers outside their type, the JSON wrapper around a value and the
 * level kept in preferences.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/platform/File.h"
#include "engine/platform/PlayerPrefs.h"

#include "Assets/Game/Scripts/JsonHelper.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/PlayerPrefManager.h"

#include "tests/game/GameFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LogCapture.h"

namespace {

class SaveLoadTest : public game_tests::GameFixture {
protected:
    // A new run: the table is forgotten and the file read again.
    static void Restart() { SaveLoad::Reload(); }

    // Counts by extension alone, whatever the rest of the name is. Within a loop over cases,
    // compare with a count taken earlier, because a previous case may have left a copy.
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
    // The fetch is what creates the file, so it has to come before the file is read below.
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "New Game Creation Successful: " + SaveLoad::GetPath().string()));
    const auto text = engine::File::ReadAllText(SaveLoad::GetPath());
    ASSERT_TRUE(text);
    const auto json = nlohmann::json::parse(*text);
    EXPECT_TRUE(json["_savedData"].empty());
    // The digest covers the entries dumped with an indent of 4, so even an empty table carries a
    // hash, that of the text [].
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
    // The capture starts after Restart and still sees the load messages, because the file is read
    // by the first Fetch and not by Reload.
    testing_support::LogCapture log;
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 4);
    EXPECT_FALSE(log.Contains("File tampering detected"));
    EXPECT_EQ(SaveLoad::Fetch(percent), 12.5f);
    EXPECT_EQ(SaveLoad::Fetch(offset), engine::Vector3(1.0f, -2.0f, 3.5f));
    EXPECT_EQ(SaveLoad::Fetch(text), "Zed");
    const auto json = nlohmann::json::parse(*engine::File::ReadAllText(SaveLoad::GetPath()));
    // Five saves went to four different keys. The second save of Level changed the first entry in
    // place, so it still stands at index 0.
    EXPECT_EQ(json["_savedData"].size(), 4u);
    EXPECT_EQ(json["_savedData"][0]["_key"], "Level");
    // A value is stored as a string that itself holds JSON: the number 4 becomes a one-element
    // array under Value. The tests that edit a file by searching for "[7]" rely on this form.
    EXPECT_EQ(json["_savedData"][0]["_value"], R"({"Value":[4]})");
}

TEST_F(SaveLoadTest, SaveWithoutSaveProgressIsLostOnRestart) {
    SaveLoad::Save(SaveKeys::_level.Key, 9);
    // Fetch answers from the table in memory, so it sees the 9 that was never written. After the
    // restart nothing on disk holds it and the key's default of 1 comes back.
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 9);
    Restart();
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
}

TEST_F(SaveLoadTest, DeleteProgressKeepsTheTableButResetClearsIt) {
    SaveLoad::Save(SaveKeys::_level.Key, 5);
    SaveLoad::SaveProgress();
    // Just the file goes here. The 5 is still in the table, so the next SaveProgress writes it to
    // a new file.
    SaveLoad::DeleteProgress();
    EXPECT_FALSE(engine::File::Exists(SaveLoad::GetPath()));
    SaveLoad::SaveProgress();
    Restart();
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 5);

    // The emptied table still counts as loaded, so the fetch below gives the default without
    // creating the file again.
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
    // The cases fail at different stages: JSON that parses but no longer matches its digest, text
    // cut in half that cannot be parsed, and JSON with a number for the hash and an object where
    // the array of entries belongs.
    const Case cases[] = {
        {"edited value",
         [](std::string text) {
             // Turns the stored level 7 into 8 and leaves the digest alone, so nothing but the
             // hash comparison can notice the change.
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
        // Counted after the file is spoiled and before it is loaded, so the difference seen later
        // is the copy made by this one load.
        const int copiesBefore = CorruptCopies();

        Restart();
        testing_support::LogCapture log;
        EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
        // Has to be an ASSERT, since the next lines index the first two log entries. Their order
        // matters too: tampering is reported before the load is called successful.
        ASSERT_GE(log.lines().size(), 2u);
        EXPECT_EQ(log.lines()[0].text, "File tampering detected. Resetting Progress");
        EXPECT_EQ(log.lines()[1].text, "Game Load Successful: " + SaveLoad::GetPath().string());
        EXPECT_EQ(CorruptCopies(), copiesBefore + 1);
        // The test has not called SaveProgress since the restart, so the load itself must have put
        // a valid empty table in place of the bad file.
        const auto json = nlohmann::json::parse(*engine::File::ReadAllText(SaveLoad::GetPath()));
        EXPECT_TRUE(json["_savedData"].empty());
    }
}

// When a bad file can neither be read nor copied aside, the run goes on from defaults in memory
// and the file stays exactly as it was, however often the game saves.
TEST_F(SaveLoadTest, ABadFileThatCannotBeSetAsideIsLeftAlone) {
    struct Case {
        const char* label;
        bool asFolder;     // a folder where the file should be
        rlim_t writeLimit; // bytes any file may grow to during the run
    };
    const Case cases[] = {
        {"tampered, disk full", false, 16},
        {"a folder of that name", true, RLIM_INFINITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveLoad::ResetProgress();
        // Works for a file, a folder or nothing at all, so the path is free whatever the previous
        // case left there.
        std::filesystem::remove_all(SaveLoad::GetPath());
        std::string original;
        if (c.asFolder) {
            std::filesystem::create_directory(SaveLoad::GetPath());
        } else {
            SaveLoad::Save(SaveKeys::_level.Key, 7);
            SaveLoad::SaveProgress();
            original = *engine::File::ReadAllText(SaveLoad::GetPath());
            // Same edit as in the tampering case above: the value changes from 7 to 8 and the
            // digest stays.
            original.replace(original.find("[7]"), 3, "[8]");
            ASSERT_TRUE(engine::File::WriteAllText(SaveLoad::GetPath(), original));
        }
        Restart();
        testing_support::LogCapture log;
        {
            // The limit comes after the bad file has been written, or the setup itself would fail.
            // The digest alone takes 64 characters, so 16 bytes cannot hold a copy of the save,
            // while RLIM_INFINITY leaves the folder case unrestricted.
            const testing_support::FileSizeLimit limit(c.writeLimit);
            EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
            SaveLoad::Save(SaveKeys::_level.Key, 3);
            // A save held back to spare the bad file stays quiet, unlike the failed write of a new
            // game in the next test, which throws.
            EXPECT_NO_THROW(SaveLoad::SaveProgress());
            EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 3) << "progress of this run is kept in memory";
        }
        if (c.asFolder) {
            EXPECT_TRUE(std::filesystem::is_directory(SaveLoad::GetPath()));
        } else {
            EXPECT_EQ(engine::File::ReadAllText(SaveLoad::GetPath()), original);
        }
        // This also rules out a partial copy left behind when the limit cut the writing short.
        EXPECT_EQ(CorruptCopies(), 0);
        // Warnings and errors are counted together, and neither the fetches nor the save may add a
        // second one.
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [](const auto& line) { return line.level >= engine::LogLevel::Warning; }),
                  1)
            << "one line says what happened";
        EXPECT_TRUE(log.Contains(SaveLoad::GetPath().string()));
    }
    // The last case leaves a folder at the save path, so it is removed before the fixture takes
    // over.
    std::filesystem::remove_all(SaveLoad::GetPath());
}

TEST_F(SaveLoadTest, ANewGameInAFolderThatTakesNoWritesRunsInMemory) {
    testing_support::LogCapture log;
    // With a limit of 0 bytes, no content can be written to a file.
    const testing_support::FileSizeLimit readOnly(0);
    // Creating the file fails here, but the fetch still returns the default and does not throw.
    // The explicit save below does throw, and the table keeps its 2 even then.
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
    SaveLoad::Save(SaveKeys::_level.Key, 2);
    EXPECT_THROW(SaveLoad::SaveProgress(), std::runtime_error) << "a failed write reaches the caller";
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, SaveLoad::GetPath().string()));
}

// Load, save, load: the same table, whatever was stored.
TEST_F(SaveLoadTest, ARoundTripKeepsTheTable) {
    SaveLoad::Save(SaveKeys::_level.Key, 2147483647);
    // Values at the edges of their types: the largest 32-bit int above, then negative zero, a
    // float below the smallest normal one (about 1.18e-38) and one close to the largest (about
    // 3.40e38). The text after it needs escaping in both key and value, and its closing brackets
    // must not be taken for the end of the JSON.
    SaveLoad::Save(std::string("Camera_defaultOffset"), engine::Vector3(-0.0f, 1e-38f, 3.4e38f));
    SaveLoad::Save(std::string("Quote\"\n\u00e9"), std::string("\x01 \xc3\xa9 \"}]"));
    SaveLoad::Save(std::string("Control_defaultSoldierIncreasePercent"), 0.1f);
    SaveLoad::SaveProgress();
    const std::string first = *engine::File::ReadAllText(SaveLoad::GetPath());
    Restart();
    // This fetch loads the file, so the save that follows writes what was read back from disk. The
    // exact comparison with 0.1f shows that no digits were lost.
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::Keys<float>("Control_defaultSoldierIncreasePercent", 0.0f)), 0.1f);
    SaveLoad::SaveProgress();
    // Comparing the whole text also catches a changed order of entries, number format or escaping,
    // which single fetches would miss.
    EXPECT_EQ(*engine::File::ReadAllText(SaveLoad::GetPath()), first);
    Restart();
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 2147483647);
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::Keys<std::string>("Quote\"\n\u00e9", "")), "\x01 \xc3\xa9 \"}]");
}

TEST_F(SaveLoadTest, DigestIsSixtyFourLowercaseHexDigits) {
    // The last input has bytes above 127, which are negative where char is signed, so it covers a
    // mistake in hashing or hex output that plain ASCII would not show.
    for (const std::string& input : {std::string(), std::string("abc"), std::string("\xc3\xa9t\xc3\xa9")}) {
        const std::string digest = SaveLoad::HashGenerator(input);
        EXPECT_EQ(digest.size(), 64u);
        EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos) << digest;
    }
    // The published SHA-256 digest of "abc" pins the algorithm and not just the format. Another
    // hash would make existing save files look tampered with.
    EXPECT_EQ(SaveLoad::HashGenerator("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(SaveLoadTest, UndecodableValueFailsTheFetch) {
    SaveLoad::Save(std::string("Name"), std::string("text"));
    // The key exists, so its default of 0 does not stand in for text that cannot be read as an
    // int.
    EXPECT_THROW(SaveLoad::Fetch(SaveKeys::Keys<int>("Name", 0)), nlohmann::json::exception);
}

// A number the type cannot hold fails the fetch instead of coming back as some other number.
TEST_F(SaveLoadTest, ANumberBeyondItsTypeFailsTheFetch) {
    const SaveKeys::Keys<int> level("Level", 1);
    const SaveKeys::Keys<float> percent("Percent", 0.0f);
    const SaveKeys::Keys<engine::Vector3> offset("Offset", engine::Vector3());
    // A plain cast would turn 4294967297, which is 2^32 + 1, into 1 in a 32-bit int, and
    // 18446744073709551615 into -1. A fraction such as 2.5 does not fit an int, but -2147483648.0
    // does, being whole and in range. For floats just the range counts: 4294967297 is rounded and
    // accepted, while 3.5e38 lies above the maximum of about 3.40e38.
    const struct {
        const char* stored;
        bool fitsInt;
        bool fitsFloat;
    } cases[] = {
        {"1e300", false, false},       {"3.5e38", false, false},
        {"4294967297", false, true},   {"-2147483649", false, true},
        {"2.5", false, true},          {"2147483647", true, true},
        {"-2147483648.0", true, true}, {"18446744073709551615", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A save as a player could craft it, digest and all.
        const std::string number = std::string(R"({"Value":[)") + c.stored + "]}";
        // The number under test sits in x alone, so one component out of range must be enough to
        // fail the whole vector.
        const std::string vector = std::string(R"({"Value":[{"x":)") + c.stored + R"(,"y":0,"z":0}]})";
        const nlohmann::ordered_json entries =
            nlohmann::ordered_json::array({{{"_key", "Level"}, {"_value", number}},
                                           {{"_key", "Percent"}, {"_value", number}},
                                           {{"_key", "Offset"}, {"_value", vector}}});
        nlohmann::ordered_json record;
        // The hash is taken over this exact text, so the indent of 4 has to match the one used for
        // the digest of an empty table. With another indent the file would count as tampered and
        // the number checks would never be reached.
        record["hashValue"] = SaveLoad::HashGenerator(entries.dump(4));
        record["_savedData"] = entries;
        ASSERT_TRUE(engine::File::WriteAllText(SaveLoad::GetPath(), record.dump(4)));
        Restart();
        if (c.fitsInt) {
            EXPECT_NO_THROW(SaveLoad::Fetch(level));
        } else {
            EXPECT_THROW(SaveLoad::Fetch(level), nlohmann::json::exception);
        }
        if (c.fitsFloat) {
            EXPECT_NO_THROW(SaveLoad::Fetch(percent));
            EXPECT_NO_THROW(SaveLoad::Fetch(offset));
        } else {
            EXPECT_THROW(SaveLoad::Fetch(percent), nlohmann::json::exception);
            EXPECT_THROW(SaveLoad::Fetch(offset), nlohmann::json::exception);
        }
        EXPECT_EQ(CorruptCopies(), 0) << "the digest matches: nothing is set aside";
    }
}

TEST(JsonHelperTest, WrapsOneValueInAnArray) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{3}, false), R"({"Value":[3]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Value":[3]})"), std::vector<int>{3});
    // The object around the array is required: a bare array is refused even though its element
    // would fit.
    EXPECT_THROW(JsonHelper::FromJson<int>("[3]"), nlohmann::json::exception);
}

using PlayerPrefManagerTest = game_tests::GameFixture;

// This level is stored in PlayerPrefs under CurrentLevel and is separate from the Level entry of
// the save table. The first load writes the starting value there as well as returning it.
TEST_F(PlayerPrefManagerTest, FreshInstallStartsAtLevelOne) {
    Zelkor::SaveLoadManager::PlayerPrefManager manager;
    EXPECT_EQ(manager.LoadLevelProgress(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 1);
    manager.SaveLevelProgress(6);
    EXPECT_EQ(manager.LoadLevelProgress(), 6);
}

} // namespace
