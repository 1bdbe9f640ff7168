// A child process saves the game and the stored preferences as fast as it can and is killed at a
// random moment; afterwards both files must load cleanly and never hold older progress than a
// trial before. LL_KILL_TRIALS sets the number of trials (50 by default), LL_KILL_SEED the seed.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"

#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"

#include "tests/support/LogCapture.h"

namespace {

// Shared by the child, which writes this preference, and the parent, which reads it back.
constexpr const char* kRealLevelKey = "CurrentRealLevel";

// An unset variable and an empty one both give the fallback.
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// The child: raises both counters and writes both files, forever.
[[noreturn]] void SaveForever() {
    // The child inherits the parent's log sink through fork; an empty one keeps its messages out
    // of the test output.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    SaveLoad::Reload();
    engine::PlayerPrefs::Reload();
    // Continues from the level on disk, so the numbers keep rising across trials and a lower one
    // after a kill means lost progress.
    for (int level = SaveLoad::Fetch(SaveKeys::_level) + 1;; ++level) {
        SaveLoad::Save(SaveKeys::_level.Key, level);
        // The vector changes with the level, so the save holds a second value that differs on each
        // pass.
        SaveLoad::Save(std::string("Camera_defaultOffset"),
                       engine::Vector3(static_cast<float>(level), 0.5f, -1.0f));
        SaveLoad::SaveProgress();
        engine::PlayerPrefs::SetInt(kRealLevelKey, level);
    }
}

class KillTrials : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is worked out before the fork, so parent and child share one folder although
        // their process ids differ.
        folder_ = std::filesystem::temp_directory_path() / ("ll_kill_trials_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::DataFolder::SetOverride(folder_);
    }
    void TearDown() override {
        SaveLoad::Reload();
        engine::PlayerPrefs::Reload();
        engine::DataFolder::ClearOverride();
        // Deleted last, once the override no longer points at it.
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(KillTrials, KilledWhileSavingBothFilesAlwaysLoadCleanly) {
    const int trials = FromEnvironment("LL_KILL_TRIALS", 50);
    const int seed = FromEnvironment("LL_KILL_SEED", 18);
    // A fixed seed repeats the same series of delays, though where in a write the kill lands still
    // depends on scheduling.
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    // Up to 30 ms. A short delay can kill the child before its first save, so the checks below
    // accept an unchanged level.
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    int lastLevel = 0;
    int lastRealLevel = 0;
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial) + " of seed " + std::to_string(seed));
        const pid_t child = ::fork();
        // Must stop the test when fork fails: kill with a pid of -1 would signal every process
        // this user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Does not return. If it did, the child would go on to the parent's code and call kill
            // with pid 0, which hits its whole process group.
            SaveForever();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Waiting first ensures the writer is gone before the files are read. A child that exited
        // or crashed by itself would otherwise pass for a killed one.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

        // Created before the reloads so that it catches what they report; a line above or below
        // Info level fails the trial.
        testing_support::LogCapture log;
        SaveLoad::Reload();
        engine::PlayerPrefs::Reload();
        const int level = SaveLoad::Fetch(SaveKeys::_level);
        const int realLevel = engine::PlayerPrefs::GetInt(kRealLevelKey, 0);
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
            EXPECT_EQ(line.text.find("tampering"), std::string::npos) << line.text;
        }
        EXPECT_GE(level, lastLevel) << "a save went back in time";
        EXPECT_GE(realLevel, lastRealLevel) << "the preferences went back in time";
        // From the second trial on the floor is at least 1, so a load that yields 0 counts as lost
        // progress.
        lastLevel = std::max(level, 1);
        lastRealLevel = realLevel;
        // EXPECT failures do not end the test, so it stops here at the first bad trial.
        if (HasFailure()) {
            return;
        }
    }
    // A load may recover without failing a check above, so the folder is also searched for files
    // set aside with this extension.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        EXPECT_NE(entry.path().extension(), ".corrupt") << entry.path();
    }
    std::cout << trials << " kills; the last save holds level " << lastLevel << ", the preferences "
              << lastRealLevel << "\n";
}

} // namespace
