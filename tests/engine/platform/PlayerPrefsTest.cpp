/*
 * Checks that integer preferences reach the disk on each change and come back after a reload,
 * which stands for a restart of the program. The tests then break the storage in several ways: a
 * write cut off before its rename, unreadable contents, and a disk too full to copy a damaged
 * file. In each case the table in memory must keep working and the only copy of the old data must
 * not be lost. The store is static, so the tests rely on the fixture to reload it over a fresh
 * folder.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "engine/platform/PreferenceStore.h"

#include "tests/engine/platform/TempDataFolder.h"
#include "tests/support/FileSizeLimit.h"

namespace {

using engine::FaultPoint;
using engine::File;
using engine::LogLevel;
using engine::PlayerPrefs;

class PlayerPrefsTest : public platform_tests::TempDataFolder {
protected:
    std::filesystem::path prefsFile() const { return folder() / PlayerPrefs::kFileName; }

    // Counts the damaged files set aside in the data folder, recognised by their last extension
    // alone.
    int CorruptCopies() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder())) {
            count += entry.path().extension() == ".corrupt" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartOfTheStore) {
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel"));
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 1), 1);
    PlayerPrefs::SetInt("CurrentLevel", 7);
    // The smallest 32-bit int. It is written as a subtraction because 2147483648 does not fit an
    // int, so its negation would have a wider type.
    PlayerPrefs::SetInt("Negative", -2147483647 - 1);

    PlayerPrefs::Reload();
    EXPECT_TRUE(PlayerPrefs::HasKey("CurrentLevel"));
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 1), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::store().file(), prefsFile());
}

TEST_F(PlayerPrefsTest, DeletionsPersist) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    // Deleting everything leaves a file without keys behind; it does not remove the file.
    EXPECT_TRUE(File::Exists(prefsFile()));
}

TEST_F(PlayerPrefsTest, InterruptedWriteKeepsOldFileAndStoreGoesOn) {
    PlayerPrefs::SetInt("a", 1);
    const std::optional<std::string> before = File::ReadAllText(prefsFile());

    File::SetFaultInjection(FaultPoint::BeforeRename);
    // Called on the store itself, whose result reports the failed write.
    EXPECT_FALSE(PlayerPrefs::store().SetInt("a", 2));
    EXPECT_EQ(File::ReadAllText(prefsFile()), before);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2) << "the table keeps the change for the next write";

    File::SetFaultInjection(FaultPoint::None);
    // Saving b writes the whole table, so the change to a that failed to reach the disk goes out
    // with it.
    PlayerPrefs::SetInt("b", 3);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
    EXPECT_EQ(CorruptCopies(), 0);
}

TEST_F(PlayerPrefsTest, DamagedFileIsSetAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text must be refused as a whole, even where part of it could be read. The two range
    // cases sit one past the limits of a 32-bit int: 2147483648 above and -2147483649 below.
    const Case cases[] = {
        {"garbage", "\x01\xFF not json at all"},
        {"empty", ""},
        {"truncated", R"({"a": 1, "b": )"},
        {"array", "[1, 2, 3]"},
        {"text value", R"({"a": "5"})"},
        {"fraction", R"({"a": 1.5})"},
        {"nested", R"({"a": {"b": 1}})"},
        {"beyond 32 bits", R"({"a": 2147483648})"},
        {"below 32 bits", R"({"a": -2147483649})"},
        {"deep nesting", std::string(100000, '[')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the copy set aside by the case before; otherwise the count below would not be 1.
        for (const auto& entry : std::filesystem::directory_iterator(folder())) {
            std::filesystem::remove(entry.path());
        }
        // Without this, a warning from an earlier case would satisfy the log check.
        log().Clear();
        ASSERT_TRUE(File::WriteAllText(prefsFile(), c.text));
        PlayerPrefs::Reload();

        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(CorruptCopies(), 1);
        EXPECT_TRUE(log().Contains(LogLevel::Warning, prefsFile().string()));

        PlayerPrefs::SetInt("a", 4);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    }
}

// Without a copy of it elsewhere, a file the store cannot read is never replaced.
TEST_F(PlayerPrefsTest, ADamagedFileThatCannotBeSetAsideIsLeftAlone) {
    const std::string damaged = R"({"CurrentRealLevel": 41, "trunc)";
    ASSERT_TRUE(File::WriteAllText(prefsFile(), damaged));
    {
        // The damaged text is 31 characters long, so a copy of it cannot be completed under a
        // limit of 8 bytes. The file itself was written before the limit took effect.
        const testing_support::FileSizeLimit diskFull(8);
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("CurrentRealLevel"));
        PlayerPrefs::SetInt("a", 4);
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 4) << "the run goes on in memory";
        EXPECT_EQ(File::ReadAllText(prefsFile()), damaged);
        EXPECT_EQ(CorruptCopies(), 0);
        EXPECT_TRUE(log().Contains(LogLevel::Warning, prefsFile().string()));
    }
    // A later run that can make the copy writes again.
    PlayerPrefs::Reload();
    // The reload just before had room to set the damaged file aside, so this write may now replace
    // it.
    PlayerPrefs::SetInt("a", 5);
    EXPECT_EQ(CorruptCopies(), 1);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
}

TEST_F(PlayerPrefsTest, FileIsAPlainJsonObject) {
    PlayerPrefs::SetInt("HasTutorialFirstStepCompleted", 1);
    const nlohmann::json document = nlohmann::json::parse(File::ReadAllText(prefsFile()).value_or(""));
    // The doubled braces make a JSON object with one key; a single pair would make a two-element
    // array.
    EXPECT_EQ(document, nlohmann::json({{"HasTutorialFirstStepCompleted", 1}}));
}

} // namespace
