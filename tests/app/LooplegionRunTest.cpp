/*
 * Starts the built program as a child process and judges it from outside: by its exit status, its
 * printed text and the files it leaves behind. The fixture gives each test a folder, Run builds a
 * command line around that folder, and Shell executes it and hands back an Outcome. Tests that
 * need a window go through UnderVirtualDisplay and are skipped when no display can be started.
 * Many checks match the program's messages word for word, so rewording a message means changing it
 * here too. The build has to define LL_LOOPLEGION_BINARY and LL_SOURCE_DIR.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app_tests {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when no pipe could be opened, and is set to -1 when the shell was ended by a
    // signal. Neither can be mistaken for a real status, which lies between 0 and 255.
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Runs a command line through the shell and collects what it printed.
Outcome Shell(const std::string& command) {
    Outcome outcome;
    // The redirection is added to the end of the text, so in a chain such as "cd folder &&
    // program" it covers the last command only.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    // Reads until the program closes its end. Stopping earlier could leave it blocked on a full
    // pipe or writing to a closed one.
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        // The length is passed because the buffer has no terminator and a block may hold null
        // bytes.
        outcome.output.append(buffer.data(), read);
    }
    // pclose waits for the command and returns a wait status, not the exit code: on Linux an exit
    // with 2 arrives as 512, which WEXITSTATUS turns back into 2.
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// A file that cannot be opened reads as an empty string, so its absence shows up in the caller's
// check or JSON parse.
std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Relative, although Run changes into a test folder that has no Assets: the program must find its
// content without help from the working directory.
constexpr const char* kDemo = "Assets/Demo/DemoScene.json";

// Whole runs of the real binary, each with a data folder of its own.
class LooplegionRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running in parallel apart, and the test name keeps
        // apart the tests within one process.
        folder_ =
            fs::temp_directory_path() / ("ll_app_run_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run may already have this
        // name.
        fs::remove_all(folder_);
        // Creates the test folder along with "data". Tests write data/prefs.json straight away,
        // and an ofstream does not create folders.
        fs::create_directories(folder_ / "data");
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Write(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of this statement, so the text is on file
        // before any program is started.
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }
    // Runs the binary in the test's folder on the engine's demo scene unless the arguments name
    // another.
    Outcome Run(const std::string& arguments) const {
        // A plain text search, so "--scene" anywhere in the arguments turns off the default scene.
        const bool sceneGiven = arguments.find("--scene") != std::string::npos;
        // The pieces go to the shell unquoted, so the folder and the arguments must not contain
        // spaces or shell characters that are not meant as such.
        return Shell("cd " + folder_.string() + " && " + LL_LOOPLEGION_BINARY + " --data-dir " +
                     (folder_ / "data").string() + (sceneGiven ? "" : std::string(" --scene ") + kDemo) +
                     " " + arguments);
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
    // The first two runs must agree and the third must differ, which shows that the seed is both
    // repeatable and used.
    const char* seeds[3] = {"7", "7", "8"};
    for (int i = 0; i < 3; ++i) {
        const fs::path dump = folder_ / ("dump" + std::to_string(i) + ".json");
        const Outcome outcome = Run(std::string("--headless --seed ") + seeds[i] + " --script " +
                                    script.string() + " --dump " + dump.string());
        ASSERT_EQ(0, outcome.exitCode) << outcome.output;
        dumps[i] = Read(dump);
    }
    // Compares the whole text, so a dump must not contain anything that varies between runs, such
    // as the real time or the dump's own path.
    EXPECT_EQ(dumps[0], dumps[1]);
    const nlohmann::json dump = nlohmann::json::parse(dumps[0]);
    EXPECT_EQ("DemoScene", dump["engine"]["scene"]["name"]);
    // Exactly 0.5, the value the third step set and no later step changed.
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
    // Writes over the first run's dump. The 30 expected next is 0.5 s times 60, and could not come
    // from the old file, which says 12.
    ASSERT_EQ(0, Run("--headless --seconds 0.5 --dump " + dump.string()).exitCode);
    EXPECT_EQ(30, nlohmann::json::parse(Read(dump))["engine"]["frameCount"]) << "60 frames a second";
}

TEST_F(LooplegionRunTest, ADumpStepWritesTheStateOfThatMoment) {
    const fs::path early = folder_ / "t0.5.json";
    const fs::path late = folder_ / "t1.json";
    // The dump paths are spliced into the JSON text as they are, so they must not contain quotes
    // or backslashes.
    const fs::path script =
        Write("timeline.json", R"([{"at": 0.5, "dump": ")" + early.string() + R"("}, {"at": 1, "dump": ")" +
                                   late.string() + R"("}])");
    // No length is given: the run goes on until the last step at 1 s, so the dumps fall on frames
    // 30 and 60.
    ASSERT_EQ(0, Run("--headless --script " + script.string()).exitCode);
    EXPECT_EQ(30, nlohmann::json::parse(Read(early))["engine"]["frameCount"]);
    EXPECT_EQ(60, nlohmann::json::parse(Read(late))["engine"]["frameCount"]);

    // The parent folder is never created, so writing this dump has to fail.
    const fs::path nowhere = folder_ / "missing" / "t.json";
    const Outcome failed =
        Run("--headless --script " +
            Write("bad.json", R"([{"at": 0.5, "dump": ")" + nowhere.string() + R"("}])").string());
    EXPECT_EQ(1, failed.exitCode) << failed.output;
    // Steps are counted from zero, and the message names the field that failed as well.
    EXPECT_NE(std::string::npos, failed.output.find("step 0, \"dump\": ")) << failed.output;
}

TEST_F(LooplegionRunTest, StatsHoldARowPerFrameAndTheStartUpSteps) {
    const fs::path stats = folder_ / "stats.csv";
    ASSERT_EQ(0, Run("--headless --frames 5 --stats " + stats.string()).exitCode);
    std::istringstream rows(Read(stats));
    std::string header;
    std::getline(rows, header);
    const std::string leading = "frame,time,fixed_steps,frame_ms,simulation_ms,render_ms,wait_ms,draw_calls,";
    // rfind with position 0 looks only at the start of the string, so this means "begins with".
    EXPECT_EQ(0U, header.rfind(leading, 0)) << header;
    for (const char* column : {",FixedUpdate_ms", ",Update_ms", ",physics_step_ms", ",animation_ms"}) {
        EXPECT_NE(std::string::npos, header.find(column)) << column;
    }
    // Counts commas, one fewer than the columns. Each row must have the same number, which catches
    // a value missing from a row.
    const auto columns = std::count(header.begin(), header.end(), ',');
    int frames = 0;
    for (std::string row; std::getline(rows, row); ++frames) {
        // Frame numbers start at 1, so the first row, read while frames is 0, must begin with
        // "1,".
        EXPECT_EQ(0U, row.rfind(std::to_string(frames + 1) + ",", 0)) << row;
        EXPECT_EQ(columns, std::count(row.begin(), row.end(), ',')) << row;
    }
    EXPECT_EQ(5, frames);

    // The start-up times go into a second file beside the first, named by adding "-startup" before
    // the extension.
    const std::string startup = Read(folder_ / "stats-startup.csv");
    // The leading line break ties each name to the start of a row. The order of the rows is not
    // checked.
    for (const char* step :
         {"step,ms\n", "\nregistration,", "\nscene file,", "\nscene wake,", "\nfirst frame,", "\ntotal,"}) {
        EXPECT_NE(std::string::npos, startup.find(step)) << step << " in\n" << startup;
    }

    const Outcome refused = Run("--headless --frames 1 --stats " + (folder_ / "missing" / "s.csv").string());
    EXPECT_EQ(1, refused.exitCode);
    EXPECT_NE(std::string::npos, refused.output.find("looplegion: cannot write the stats file"))
        << refused.output;
}

// Status 1 stands for input that was named properly but could not be used, such as a script or
// scene. Status 2 stands for a command line that is wrong in itself.
TEST_F(LooplegionRunTest, BadInputEndsWithOneLineAndAFailingStatus) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    // The misspelt field is deliberate; the message has to repeat it as written.
    const fs::path typo = Write("typo.json", R"([{"at": 1, "jostick": [0, 1]}])");
    const fs::path missing = Write("missing.json", R"([{"at": 0.1, "tap": "Canvas/Nothing"}])");
    const fs::path notJson = Write("broken.json", "[{\"at\": 1");
    fs::create_directories(folder_ / "content");
    // Well-formed JSON with an unknown component type, so the failure comes from loading the scene
    // and not from parsing it. The case below finds it by setting the content root to this folder.
    std::ofstream(folder_ / "content" / "Bad.json")
        << R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})";
    const Case cases[] = {
        {"--headless --script " + typo.string(), 1, typo.string() + ": step 0, \"jostick\": unknown field"},
        {"--headless --script " + notJson.string(), 1, "not valid JSON at line 1"},
        {"--headless --script " + missing.string(), 1, "step 0, \"tap\": no active object at Canvas/Nothing"},
        {"--headless --content-root " + (folder_ / "content").string() + " --scene Bad.json", 1,
         "cannot load Bad.json"},
        {"--headless --scene Assets/Nowhere.json --frames 1", 1, "cannot load Assets/Nowhere.json"},
        {"--headless --script " + (folder_ / "nowhere.json").string(), 1, "nowhere.json"},
        {"--headless --frames many", 2, "--frames"},
        {"--headless --log-level loud", 2, "--log-level: expected error, warn, info or debug"},
        {"--headless --screenshot x.png", 2, "--screenshot needs a window"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(c.exitCode, outcome.exitCode) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(std::string::npos, outcome.output.find(c.message))
            << c.arguments << "\n  gave: " << outcome.output;
        // Exactly one line break: neither a log line nor a usage text may come with the message.
        EXPECT_EQ(1, std::count(outcome.output.begin(), outcome.output.end(), '\n')) << outcome.output;
    }
}

// A tampered save is reset with a warning that a headless run shows; the soldiers' contact lines
// are diagnostics and wait for debug.
TEST_F(LooplegionRunTest, TheLogLevelChoosesWhichLinesAHeadlessRunShows) {
    const std::string game = "--headless --scene Assets/Game/Scenes/GameScene.json --frames 3";
    // The hash "x" does not belong to this data, which is what makes the save count as tampered
    // with.
    const std::string tampered =
        R"({"_savedData": [{"_key": "CurrentRealLevel", "_value": "7"}], "_hash": "x"})";
    struct Case {
        std::string level;
        bool warning; // the reset of the tampered save
        bool info;    // "Game Load Successful: "
        bool debug;   // a soldier touching the next one's man point
    };
    // Each level adds to the one before. The first case gives no level and shows what a headless
    // run prints by default: the warning, but no info or debug lines.
    const Case cases[] = {{"", true, false, false},
                          {"--log-level error", false, false, false},
                          {"--log-level info", true, true, false},
                          {"--log-level debug", true, true, true}};
    for (const Case& c : cases) {
        // Written again for every case, because the previous run has reset the save and would
        // leave no warning to look for.
        Write("data/SaveData.json", tampered);
        Write("data/prefs.json", R"({"PlayerSoldierBuyUpgrade": 2})");
        const Outcome outcome = Run(game + " " + c.level);
        ASSERT_EQ(0, outcome.exitCode) << outcome.output;
        const auto shows = [&](const char* text) { return outcome.output.find(text) != std::string::npos; };
        EXPECT_EQ(shows("[warning] File tampering detected. Resetting Progress"), c.warning)
            << c.level << "\n"
            << outcome.output;
        EXPECT_EQ(shows("[info] Game Load Successful: "), c.info) << c.level << "\n" << outcome.output;
        EXPECT_EQ(shows("[debug] RecruitPlayerSoldier"), c.debug) << c.level << "\n" << outcome.output;
    }
}

// The data folder must be a folder the game can use; nothing falls back to the player's own.
TEST_F(LooplegionRunTest, ADataFolderThatIsNoFolderIsRefused) {
    const fs::path file = Write("plain.txt", "x");
    // Goes to Shell directly, since Run always passes a data folder of its own.
    const std::string binary = std::string(LL_LOOPLEGION_BINARY) + " --headless --frames 1 --scene " + kDemo;
    const struct {
        std::string folder;
        std::string message;
    } cases[] = {
        {"''", "--data-dir: expected a folder, got an empty path"},
        {file.string(), "--data-dir: " + file.string() + " is not a folder"},
        {"/dev/null", "--data-dir: /dev/null is not a folder"},
        {(file / "below").string(), "--data-dir: cannot create " + (file / "below").string()},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Shell(binary + " --data-dir " + c.folder);
        EXPECT_EQ(2, outcome.exitCode) << c.folder << "\n" << outcome.output;
        // Position 0 means the refusal is the first thing printed.
        EXPECT_EQ(0u, outcome.output.find("looplegion: " + c.message)) << c.folder << "\n" << outcome.output;
        EXPECT_EQ(1, std::count(outcome.output.begin(), outcome.output.end(), '\n')) << outcome.output;
    }
    // The counterpart to the refusals: a folder that does not exist yet is created, missing
    // parents included.
    EXPECT_EQ(0, Shell(binary + " --data-dir " + (folder_ / "new" / "folder").string()).exitCode);
    EXPECT_TRUE(fs::is_directory(folder_ / "new" / "folder"));
}

TEST_F(LooplegionRunTest, RunsThatWouldNeverEndAreRefused) {
    // One huge finite number, one infinity and one frame count. At 60 frames a second 2000000000
    // frames last about 385 days, far beyond the week named in the message.
    for (const char* arguments : {"--seconds 1e308", "--seconds inf", "--frames 2000000000"}) {
        const Outcome outcome = Run(std::string("--headless --scene ") + kDemo + " " + arguments);
        EXPECT_EQ(2, outcome.exitCode) << arguments << "\n" << outcome.output;
        EXPECT_NE(std::string::npos, outcome.output.find("(a week)")) << arguments << "\n" << outcome.output;
    }
}

TEST_F(LooplegionRunTest, ASceneThatIsAFolderSaysSo) {
    const Outcome outcome = Run("--headless --scene Assets --frames 1");
    EXPECT_EQ(1, outcome.exitCode) << outcome.output;
    EXPECT_NE(std::string::npos, outcome.output.find("cannot load Assets: Assets: is a folder, not a file"))
        << outcome.output;
}

// The example in the running guide is what a reader copies first: it must run on the game.
TEST_F(LooplegionRunTest, TheGuidesExampleScriptRunsOnTheGameScene) {
    // Read from the source tree, so editing the guide changes what this test runs.
    const std::string guide = Read(fs::path(LL_SOURCE_DIR) / "docs" / "running.md");
    const size_t start = guide.find("```json\n");
    ASSERT_NE(std::string::npos, start);
    // The opening fence with its line break is 8 characters long. Searching from behind it finds
    // the closing fence instead of the opening one again.
    const size_t end = guide.find("```", start + 8);
    const fs::path script = Write("example.json", guide.substr(start + 8, end - start - 8));
    const Outcome outcome =
        Run("--headless --scene Assets/Game/Scenes/GameScene.json --script " + script.string());
    EXPECT_EQ(0, outcome.exitCode) << outcome.output;
}

TEST_F(LooplegionRunTest, WithoutADisplayAWindowedRunGoesOnHeadless) {
    // Removes the variables that point to a display or choose a video driver, so the result does
    // not depend on the machine. The binary is started through env, which Run has no place for.
    const Outcome outcome =
        Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(LL_LOOPLEGION_BINARY) +
              " --data-dir " + (folder_ / "data").string() + " --scene " + kDemo + " --frames 3");
    EXPECT_EQ(0, outcome.exitCode) << outcome.output;
    // Three frames at 60 a second are 0.05 s. The comparison stops after "simulated, ", so the
    // rest of the line is left open.
    EXPECT_EQ(0u, outcome.output.find(
                      "looplegion: no display (set DISPLAY, or run under xvfb-run); running headless\n"
                      "Loop Legion (headless): DemoScene, 3 frames, 0.05 s simulated, "))
        << outcome.output;
}

// Runs `script` (a shell script that may start the binary as $GAME) on a virtual display without
// a window manager; false when no virtual display can be had here.
bool UnderVirtualDisplay(const std::string& screen, const std::string& script, Outcome& outcome) {
    // command -v fails when the tool is not installed.
    if (Shell("command -v xvfb-run").exitCode != 0) {
        return false;
    }
    // Parallel test processes each search for a free display from a number of their own: two
    // servers started at once from the same number can end up sharing one display.
    const std::string first = std::to_string(100 + ::getpid() % 20000);
    // The number lies between 100 and 20099, and -a moves on if it is taken. The script stands in
    // single quotes, so it must not contain any itself; they also leave $GAME to the inner shell,
    // which gets it from the environment.
    outcome = Shell("GAME=" + std::string(LL_LOOPLEGION_BINARY) + " xvfb-run -a -n " + first +
                    " -s \"-screen 0 " + screen + "\" sh -c '" + script + "'");
    // Two texts mean there was no display: the wrapper's own error, and the program's notice that
    // it goes on headless. Any other failure returns true and is left to the test to judge.
    return outcome.output.find("xvfb-run: error") == std::string::npos &&
           outcome.output.find("no display") == std::string::npos;
}

// A PNG's pixels as RGB, or no pixels when the file is not one.
struct Picture {
    int width = 0;
    int height = 0;
    // Three bytes per pixel, row after row, so pixel i starts at 3 * i.
    std::vector<stbi_uc> rgb;

    // How many pixels `counts` accepts.
    template <class Predicate> int Count(Predicate counts) const {
        int found = 0;
        for (int i = 0; i < width * height; ++i) {
            found += counts(&rgb[static_cast<size_t>(i) * 3]) ? 1 : 0;
        }
        return found;
    }
};

// Asks for three channels whatever the file has, so an alpha channel is dropped. On failure rgb
// stays empty, which callers check before they rely on the size.
Picture ReadPicture(const fs::path& file) {
    Picture picture;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3);
    if (pixels != nullptr) {
        // Copied before the library's buffer is freed below, so the Picture owns its pixels.
        picture.rgb.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 3);
        stbi_image_free(pixels);
    }
    return picture;
}

TEST_F(LooplegionRunTest, AScreenshotUnderAVirtualDisplayShowsTheScene) {
    const fs::path picture = folder_ / "shot.png";
    Outcome outcome;
    // The display is much larger than the requested window, so a picture of 270 by 480 shows that
    // the size options took effect.
    if (!UnderVirtualDisplay("1080x1920x24",
                             "$GAME --data-dir " + (folder_ / "data").string() + " --scene " + kDemo +
                                 " --frames 10 --width 270 --height 480 --screenshot " + picture.string(),
                             outcome)) {
        GTEST_SKIP() << "no virtual X server could be started: " << outcome.output;
    }
    ASSERT_EQ(0, outcome.exitCode) << outcome.output;
    const Picture shot = ReadPicture(picture);
    ASSERT_FALSE(shot.rgb.empty()) << "not a PNG";
    EXPECT_EQ(270, shot.width);
    EXPECT_EQ(480, shot.height);
    // The demo's sky colour; most of the picture is ground, props and characters.
    const int sky[3] = {0xA9, 0xDC, 0xF5};
    // Adds up the differences of the three channels. A pixel that is off by 8 in each reaches 24
    // and still counts as sky; one step more makes it scene.
    const int scene = shot.Count([&](const stbi_uc* p) {
        return std::abs(p[0] - sky[0]) + std::abs(p[1] - sky[1]) + std::abs(p[2] - sky[2]) > 24;
    });
    // Of 129600 pixels more than 64800 must differ from the sky, so an empty view fails.
    EXPECT_GT(scene, shot.width * shot.height / 2);
}

TEST_F(LooplegionRunTest, ARememberedFullScreenCoversTheDisplayWithoutAWindowManager) {
    Write("data/prefs.json", R"({"Screen.FullScreen": 1})");
    const fs::path picture = folder_ / "full.png";
    Outcome outcome;
    if (!UnderVirtualDisplay("600x800x24",
                             "$GAME --data-dir " + (folder_ / "data").string() + " --scene " + kDemo +
                                 " --frames 10 --width 270 --height 480 --screenshot " + picture.string(),
                             outcome)) {
        GTEST_SKIP() << "no virtual X server here: " << outcome.output;
    }
    ASSERT_EQ(0, outcome.exitCode) << outcome.output;
    const Picture full = ReadPicture(picture);
    ASSERT_FALSE(full.rgb.empty()) << "not a PNG";
    // The display's size, although the command line asked for 270 by 480: the remembered full
    // screen wins.
    EXPECT_EQ(600, full.width);
    EXPECT_EQ(800, full.height);
    // A window left at its own size shows the scene in one corner and black elsewhere.
    const int black = full.Count([](const stbi_uc* p) { return p[0] + p[1] + p[2] < 12; });
    // At most 5 percent, fewer than 24000 of 480000 pixels, may be near black. A 270 by 480 window
    // in a corner would leave about 350000.
    EXPECT_LT(black, full.width * full.height / 20) << "the picture is cropped";
}

TEST_F(LooplegionRunTest, LosingTheWindowEndsTheGameCleanlyWithItsSaveIntact) {
    if (Shell("command -v xkill && command -v xwininfo").exitCode != 0) {
        GTEST_SKIP() << "xkill and xwininfo are not installed (package x11-utils)";
    }
    const fs::path data = folder_ / "data";
    // Starts the game in the background, looks for its window up to 300 times with 0.2 s between,
    // about a minute, then cuts its connection with xkill and prints the status that wait returns.
    // The limit of 90 seconds outlasts the search but still ends the game if the kill misses. Its
    // output goes to game.log, apart from the script's own.
    const std::string script =
        "$GAME --data-dir " + data.string() + " --seconds 90 > " + (folder_ / "game.log").string() +
        " 2>&1 & game=$!; "
        "for i in $(seq 300); do id=$(xwininfo -root -tree | grep \"Loop Legion\" | "
        "grep -o \"0x[0-9a-f]*\" | head -1); [ -n \"$id\" ] && break; sleep 0.2; done; "
        "sleep 1; xkill -id $id >/dev/null; wait $game; echo exit=$?";
    Outcome outcome;
    if (!UnderVirtualDisplay("540x960x24", script, outcome)) {
        GTEST_SKIP() << "no virtual X server here: " << outcome.output;
    }
    const std::string log = Read(folder_ / "game.log");
    EXPECT_NE(std::string::npos, outcome.output.find("exit=0")) << outcome.output << log;
    // An exit status of 0 alone could also come from reaching the time limit; this line shows that
    // the loss of the window was noticed.
    EXPECT_NE(std::string::npos, log.find("The window was lost")) << log;
    // With exceptions off, a damaged file gives a discarded value, which is not an object, so the
    // check below fails and prints the file's text.
    const nlohmann::json save = nlohmann::json::parse(Read(data / "SaveData.json"), nullptr, false);
    EXPECT_TRUE(save.is_object() && save.contains("hashValue")) << Read(data / "SaveData.json");
}

} // namespace
} // namespace app_tests
