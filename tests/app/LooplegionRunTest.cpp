#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app_tests {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Runs a command line through the shell and collects what it printed.
Outcome Shell(const std::string& command) {
    Outcome outcome;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        outcome.output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

constexpr const char* kDemo = "Assets/Demo/DemoScene.json";

// Whole runs of the real binary, each with a data folder of its own.
class LooplegionRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("ll_app_run_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }
    // Runs the binary on the engine's demo scene unless the arguments name another.
    Outcome Run(const std::string& arguments) const {
        const bool sceneGiven = arguments.find("--scene") != std::string::npos;
        return Shell(std::string(LL_LOOPLEGION_BINARY) + " --data-dir " + (folder_ / "data").string() +
                     (sceneGiven ? "" : std::string(" --scene ") + kDemo) + " " + arguments);
    }

    fs::path folder_;
};

constexpr const char* kDemoScript = R"([
    {"at": 0.2, "joystick": [0.5, 1]},
    {"at": 0.5, "call": {"object": "Capture Sparkles", "component": "ParticleSystem", "method": "Emit", "argument": 25}},
    {"wait": 0.3, "timeScale": 0.5},
    {"wait": 0.4, "call": {"object": "Squad/Commander", "component": "GameObject", "method": "SetActive", "argument": false}},
    {"wait": 0.5, "joystick": null}
])";

TEST_F(LooplegionRunTest, AScriptedHeadlessRunRepeatsExactlyForASeed) {
    const fs::path script = Write("script.json", kDemoScript);
    std::string dumps[3];
    const char* seeds[3] = {"7", "7", "8"};
    for (int i = 0; i < 3; ++i) {
        const fs::path dump = folder_ / ("dump" + std::to_string(i) + ".json");
        const Outcome outcome = Run(std::string("--headless --seed ") + seeds[i] + " --script " +
                                    script.string() + " --dump " + dump.string());
        ASSERT_EQ(0, outcome.exitCode) << outcome.output;
        dumps[i] = Read(dump);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    const nlohmann::json dump = nlohmann::json::parse(dumps[0]);
    EXPECT_EQ("DemoScene", dump["engine"]["scene"]["name"]);
    EXPECT_EQ(0.5, dump["engine"]["timeScale"]);
    EXPECT_NEAR(1.7, dump["engine"]["unscaledTime"].get<double>(), 1.0 / 60)
        << "the run lasts until the last step";
    EXPECT_NE(dump["engine"]["randomState"], nlohmann::json::parse(dumps[2])["engine"]["randomState"])
        << "the seed reaches the random stream";
}

TEST_F(LooplegionRunTest, FramesAndSecondsBoundTheRun) {
    const fs::path dump = folder_ / "dump.json";
    ASSERT_EQ(0, Run("--headless --frames 12 --dump " + dump.string()).exitCode);
    EXPECT_EQ(12, nlohmann::json::parse(Read(dump))["engine"]["frameCount"]);
    ASSERT_EQ(0, Run("--headless --seconds 0.5 --dump " + dump.string()).exitCode);
    EXPECT_EQ(30, nlohmann::json::parse(Read(dump))["engine"]["frameCount"]) << "60 frames a second";
}

TEST_F(LooplegionRunTest, StatsHoldARowPerFrameAndTheStartUpSteps) {
    const fs::path stats = folder_ / "stats.csv";
    ASSERT_EQ(0, Run("--headless --frames 5 --stats " + stats.string()).exitCode);
    std::istringstream rows(Read(stats));
    std::string header;
    std::getline(rows, header);
    const std::string leading = "frame,time,fixed_steps,frame_ms,simulation_ms,render_ms,wait_ms,draw_calls,";
    EXPECT_EQ(0U, header.rfind(leading, 0)) << header;
    for (const char* column : {",FixedUpdate_ms", ",Update_ms", ",physics_step_ms", ",animation_ms"}) {
        EXPECT_NE(std::string::npos, header.find(column)) << column;
    }
    const auto columns = std::count(header.begin(), header.end(), ',');
    int frames = 0;
    for (std::string row; std::getline(rows, row); ++frames) {
        EXPECT_EQ(0U, row.rfind(std::to_string(frames + 1) + ",", 0)) << row;
        EXPECT_EQ(columns, std::count(row.begin(), row.end(), ',')) << row;
    }
    EXPECT_EQ(5, frames);

    const std::string startup = Read(folder_ / "stats-startup.csv");
    for (const char* step : {"step,ms\n", "\nregistration,", "\nscene,", "\nfirst frame,", "\ntotal,"}) {
        EXPECT_NE(std::string::npos, startup.find(step)) << step << " in\n" << startup;
    }

    const Outcome refused = Run("--headless --frames 1 --stats " + (folder_ / "missing" / "s.csv").string());
    EXPECT_EQ(1, refused.exitCode);
    EXPECT_NE(std::string::npos, refused.output.find("looplegion: cannot write the stats file"))
        << refused.output;
}

TEST_F(LooplegionRunTest, BadInputEndsWithOneLineAndAFailingStatus) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    const fs::path typo = Write("typo.json", R"([{"at": 1, "jostick": [0, 1]}])");
    const fs::path missing = Write("missing.json", R"([{"at": 0.1, "tap": "Canvas/Nothing"}])");
    const fs::path notJson = Write("broken.json", "[{\"at\": 1");
    fs::create_directories(folder_ / "content");
    std::ofstream(folder_ / "content" / "Bad.json")
        << R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})";
    const Case cases[] = {
        {"--headless --script " + typo.string(), 1, typo.string() + ": step 0, \"jostick\": unknown field"},
        {"--headless --script " + notJson.string(), 1, "not valid JSON at line 1"},
        {"--headless --script " + missing.string(), 1, "step 0, \"tap\": no active object at Canvas/Nothing"},
        {"--headless --content-root " + (folder_ / "content").string() + " --scene Bad.json", 1,
         "cannot load Bad.json"},
        {"--headless --scene Assets/Nowhere.json --frames 1", 1, "cannot load Assets/Nowhere.json"},
        {"--headless --frames many", 2, "--frames"},
        {"--headless --screenshot x.png", 2, "--screenshot needs a window"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(c.exitCode, outcome.exitCode) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(std::string::npos, outcome.output.find(c.message))
            << c.arguments << "\n  gave: " << outcome.output;
        EXPECT_EQ(1, std::count(outcome.output.begin(), outcome.output.end(), '\n')) << outcome.output;
    }
}

TEST_F(LooplegionRunTest, WithoutADisplayAWindowedRunGoesOnHeadless) {
    const Outcome outcome =
        Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(LL_LOOPLEGION_BINARY) +
              " --data-dir " + (folder_ / "data").string() + " --scene " + kDemo + " --frames 3");
    EXPECT_EQ(0, outcome.exitCode) << outcome.output;
    EXPECT_EQ(0u, outcome.output.find(
                      "looplegion: no display (set DISPLAY, or run under xvfb-run); running headless\n"
                      "Loop Legion (headless): DemoScene, 3 frames, 0.05 s simulated, "))
        << outcome.output;
}

TEST_F(LooplegionRunTest, AScreenshotUnderAVirtualDisplayShowsTheScene) {
    if (Shell("command -v xvfb-run").exitCode != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (package xvfb)";
    }
    const fs::path picture = folder_ / "shot.png";
    const Outcome outcome =
        Shell("xvfb-run -a -s \"-screen 0 1080x1920x24\" " + std::string(LL_LOOPLEGION_BINARY) +
              " --data-dir " + (folder_ / "data").string() + " --scene " + kDemo +
              " --frames 10 --width 270 --height 480 --screenshot " + picture.string());
    if (outcome.exitCode != 0 && (outcome.output.find("xvfb-run: error") != std::string::npos ||
                                  outcome.output.find("no display") != std::string::npos)) {
        GTEST_SKIP() << "no virtual X server could be started: " << outcome.output;
    }
    ASSERT_EQ(0, outcome.exitCode) << outcome.output;
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(picture.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(nullptr, pixels) << "not a PNG";
    EXPECT_EQ(270, width);
    EXPECT_EQ(480, height);
    // The demo's sky colour; most of the picture is ground, props and characters.
    const int sky[3] = {0xA9, 0xDC, 0xF5};
    int scene = 0;
    for (int i = 0; i < width * height; ++i) {
        const stbi_uc* p = pixels + i * 3;
        if (std::abs(p[0] - sky[0]) + std::abs(p[1] - sky[1]) + std::abs(p[2] - sky[2]) > 24) {
            ++scene;
        }
    }
    stbi_image_free(pixels);
    EXPECT_GT(scene, width * height / 2);
}

} // namespace
} // namespace app_tests
