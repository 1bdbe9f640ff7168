/*
 * Checks where the data folder is looked for: an override first, then the engine's environment
 * variable, then the preference path. The tests remove one source at a time and watch the next
 * take over, all inside a temporary folder.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/TempDataFolder.h"

namespace {

using engine::DataFolder;
using platform_tests::ScopedEnvironment;

class DataFolderTest : public platform_tests::TempDataFolder {
protected:
    // The override is cleared after the base set-up, so that the environment can be seen at all.
    void SetUp() override {
        TempDataFolder::SetUp();
        DataFolder::ClearOverride();
    }
};

TEST_F(DataFolderTest, OverrideBeatsEnvironmentWhichBeatsPreferencePath) {
    // Keeps the preference path inside the temporary folder instead of the user's own data.
    const ScopedEnvironment xdg("XDG_DATA_HOME", (folder() / "xdg").c_str());
    const ScopedEnvironment variable(DataFolder::kEnvironmentVariable, (folder() / "env").c_str());

    DataFolder::SetOverride(folder() / "override");
    EXPECT_EQ(DataFolder::path(), folder() / "override");

    DataFolder::ClearOverride();
    EXPECT_EQ(DataFolder::path(), folder() / "env");

    unsetenv(DataFolder::kEnvironmentVariable);
    EXPECT_EQ(DataFolder::path(), folder() / "xdg" / "LoopLegion" / "LoopLegion");
}

TEST_F(DataFolderTest, EmptyEnvironmentVariableIsIgnored) {
    const ScopedEnvironment xdg("XDG_DATA_HOME", (folder() / "xdg").c_str());
    const ScopedEnvironment variable(DataFolder::kEnvironmentVariable, "");
    // An empty value counts as not set, so the lookup goes on to the preference path.
    EXPECT_EQ(DataFolder::path(), folder() / "xdg" / "LoopLegion" / "LoopLegion");
}

TEST_F(DataFolderTest, PathCreatesMissingFolders) {
    // Neither a nor b exists yet, so two levels must be created on the way.
    DataFolder::SetOverride(folder() / "a" / "b");
    EXPECT_EQ(DataFolder::PathOf("prefs.json"), folder() / "a" / "b" / "prefs.json");
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "a" / "b"));
}

} // namespace
