/*
 * Launches the game as a child process for the scenario tests and gathers its exit code, its
 * printed output and its state dump into one result. Runs within a test share a data folder, so
 * preferences must be stored before the run that should find them.
 */
#include "tests/scenario/GameRun.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

namespace scenario_tests {

namespace fs = std::filesystem;

void GameRun::SetUp() {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id keeps test processes running side by side out of each other's folders.
    folder_ = fs::temp_directory_path() / ("ll_scenario_" + test + "_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
}

void GameRun::TearDown() {
    fs::remove_all(folder_);
}

void GameRun::StorePreferences(const nlohmann::json& preferences) const {
    std::ofstream(folder_ / "data" / "prefs.json") << preferences;
}

RunResult GameRun::Play(const std::string& arguments) const {
    const fs::path dump = folder_ / "dump.json";
    // Otherwise a run that wrote no dump would hand back the previous run's.
    fs::remove(dump);
    const std::string command = std::string(LL_LOOPLEGION_BINARY) + " --headless --seed " +
                                std::to_string(seed_) + " --data-dir " + (folder_ / "data").string() +
                                " --dump " + dump.string() + " " + arguments + " 2>&1";
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    size_t read = 0;
    // Read to the end before pclose waits, since a full pipe would block the game.
    while (pipe != nullptr && (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), read);
    }
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream stream(dump, std::ios::binary);
    if (stream) {
        run.dumpText.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        // With exceptions off, malformed text gives a discarded value instead of throwing, and
        // dumpText still holds it.
        run.dump = nlohmann::json::parse(run.dumpText, nullptr, false);
    }
    return run;
}

RunResult GameRun::PlayScript(const std::string& script, const std::string& arguments) const {
    return Play(std::string("--script ") + LL_SCENARIO_DIR + "/" + script + " " + arguments);
}

} // namespace scenario_tests
