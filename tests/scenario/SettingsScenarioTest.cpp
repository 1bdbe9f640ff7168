/*
 * Runs the game several times per test to check that settings take effect and outlive a restart. A
 * run is driven by a script of timed steps or by plain options, and the test then reads the dump
 * it leaves. Where persistence matters, the game is started again without a script on the same
 * saved data, so what the later dump shows must come from what was kept. Other tests vary the
 * device memory or the chosen level between runs.
 */
#include <fstream>
#include <set>
#include <string>

#include "tests/scenario/GameRun.h"

namespace {

using scenario_tests::GameRun;
using scenario_tests::RunResult;

using SettingsScenario = GameRun;

// Every value the settings screen can change, as the dump shows it once changed.
void ExpectChangedValues(const nlohmann::json& settings) {
    const nlohmann::json& saved = settings["saved"];
    EXPECT_EQ(saved["Camera_defaultOffset"], nlohmann::json::array({3.0, 36.0, -25.0})) << settings.dump(2);
    EXPECT_EQ(saved["Camera_defaultRotation"], nlohmann::json::array({5.0, -10.0, 0.0}));
    EXPECT_EQ(saved["Control_defaultIsHapticOn"], 0);
    EXPECT_EQ(saved["Control_defaultSoldierIncreasePercent"], 20.0);

    // Volumes are stored as whole percentages and reappear below as fractions: 80 here is the
    // masterVolume of 0.8.
    const nlohmann::json& stored = settings["stored"];
    EXPECT_EQ(stored["Settings.MasterVolume"], 80);
    EXPECT_EQ(stored["Settings.MusicVolume"], 40);
    EXPECT_EQ(stored["Settings.EffectsVolume"], 60);
    EXPECT_EQ(stored["Settings.Mute"], 1);
    EXPECT_EQ(stored["Screen.FullScreen"], 1);
    EXPECT_EQ(stored["Settings.VSync"], 0);
    EXPECT_EQ(stored["Settings.FrameRateCap"], 60);
    EXPECT_EQ(stored["Settings.ReducedShake"], 1);

    const nlohmann::json& applied = settings["applied"];
    EXPECT_EQ(applied["cameraPosOffset"], nlohmann::json::array({3.0, 36.0, -25.0}));
    EXPECT_EQ(applied["cameraLookOffset"], nlohmann::json::array({5.0, -10.0, 0.0}));
    EXPECT_EQ(applied["haptics"], false);
    EXPECT_EQ(applied["soldierPriceIncreasePercent"], 20.0);
    EXPECT_EQ(applied["targetFrameRate"], 60);
    // Reduced shake, stored as 1, weakens the shake to 0.3 rather than switching it off.
    EXPECT_NEAR(applied["shakeScale"].get<double>(), 0.3, 1e-6);

    const nlohmann::json& sound = settings["sound"];
    EXPECT_EQ(sound["mute"], true);
    EXPECT_NEAR(sound["masterVolume"].get<double>(), 0.8, 1e-6);
    EXPECT_NEAR(sound["musicVolume"].get<double>(), 0.4, 1e-6);
    EXPECT_NEAR(sound["sfxVolume"].get<double>(), 0.6, 1e-6);
    // Mute holds the mixer at -80 dB while masterVolume keeps its 0.8, so the chosen volume is not
    // lost. Music at 0.4 gives -48 dB, which fits a straight line from -80 to 0: -80 + 0.4 * 80.
    EXPECT_NEAR(sound["mixerDecibels"]["volume"].get<double>(), -80.0, 1e-3);
    EXPECT_NEAR(sound["mixerDecibels"]["music"].get<double>(), -48.0, 1e-3);
}

TEST_F(SettingsScenario, EveryValueChangedFromTheHudsSettingsButtonIsThereAfterARestart) {
    const RunResult first = PlayScript("SettingsChangeAll.json");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const nlohmann::json& settings = first.dump["settings"];
    EXPECT_EQ(settings["screen"]["open"], true) << settings.dump(2);
    EXPECT_EQ(settings["screen"]["openPanel"], "Default2");
    ExpectChangedValues(settings);
    // Kept from this run instead of written as a number, so the comparison after the restart holds
    // whatever the base price is.
    const double raisedPrice = settings["applied"]["soldierPriceAtLevel1"].get<double>();

    // No script this time: nothing taps a setting, so the changed values can only have been read
    // back from storage.
    const RunResult second = Play("--seconds 1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.dump["settings"]["screen"]["open"], false);
    ExpectChangedValues(second.dump["settings"]);
    EXPECT_EQ(second.dump["settings"]["applied"]["soldierPriceAtLevel1"].get<double>(), raisedPrice);
    EXPECT_EQ(second.dump["settings"]["sound"]["playing"], nlohmann::json::array({"MusicLoop"}));
}

TEST_F(SettingsScenario, AFullResetFromTheSettingsScreenMakesTheNextStartAFreshGame) {
    const RunResult won = PlayScript("PlayAndWin.json");
    ASSERT_EQ(won.exitCode, 0) << won.output;
    // Without a saved level above 1, the savedLevel checks after the reset would pass even if
    // nothing had been erased.
    ASSERT_EQ(won.dump["levels"]["savedLevel"], 2);

    const RunResult reset = PlayScript("SettingsFullReset.json");
    ASSERT_EQ(reset.exitCode, 0) << reset.output;
    EXPECT_EQ(reset.dump["settings"]["screen"]["open"], false) << "erasing closes the screen and reloads";
    EXPECT_EQ(reset.dump["levels"]["savedLevel"], 1) << reset.dump["levels"].dump(2);

    // A separate start shows that the reset reached the saved data and not just the running game.
    const RunResult next = Play("--seconds 1");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(next.dump["levels"]["savedLevel"], 1) << next.dump["levels"].dump(2);
    EXPECT_EQ(next.dump["levels"]["activeLevelChild"], 0);
    EXPECT_EQ(next.dump["levels"]["currentRealLevel"], 1);
    EXPECT_FALSE(next.dump["preferences"].contains("IsTutorialLevelCompleted"))
        << next.dump["preferences"].dump(2);
    EXPECT_EQ(next.dump["settings"]["theme"]["index"], 0);
}

TEST_F(SettingsScenario, TheHudsHapticButtonSwitchesVibrationOffAndTheChoiceIsKept) {
    const std::filesystem::path script = folder_ / "haptic.json";
    std::ofstream(script) << R"({"steps": [{"at": 0.5, "tap": "Canvas/MainMenu/TapArea"},
                                           {"at": 1.0, "tap": "Canvas/HUD/Haptic"}, {"at": 1.5}]})";
    const RunResult run = Play("--script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["settings"]["applied"]["haptics"], false) << run.dump["settings"].dump(2);
    EXPECT_EQ(run.dump["settings"]["saved"]["Control_defaultIsHapticOn"], 0);
    EXPECT_EQ(run.dump["settings"]["screen"]["open"], false);

    // Without a script the button is not tapped again, so false here comes from the saved choice.
    const RunResult next = Play("--seconds 0.5");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(next.dump["settings"]["applied"]["haptics"], false);
}

TEST_F(SettingsScenario, TheQualityTierFollowsTheDeviceMemory) {
    // Only the first entry names std::tuple; it fixes the element type to int, const char* and
    // double, which the other braces then initialise.
    for (const auto& [memory, tier, scale] :
         {std::tuple{8192, "HIGH", 1.0}, {4096, "LOW", 0.6}, {3072, "VERY_LOW", 0.5}}) {
        const RunResult run = Play("--seconds 0.5 --memory-mb " + std::to_string(memory));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.dump["settings"]["quality"]["tier"], tier) << memory;
        EXPECT_NEAR(run.dump["settings"]["quality"]["renderScale"].get<double>(), scale, 1e-6) << memory;
    }
}

TEST_F(SettingsScenario, EachLevelChosenOnTheLevelFieldPlaysInAThemeOfItsOwn) {
    std::set<std::string> skies;
    for (int level = 1; level <= 3; ++level) {
        const std::filesystem::path script = folder_ / ("level" + std::to_string(level) + ".json");
        // The level goes into the JSON as a quoted string, "2" for level 2, and the screen's close
        // button is tapped before the last step at 3.0.
        std::ofstream(script) << R"({"steps": [
            {"at": 0.5, "tap": "Canvas/MainMenu/TapArea"}, {"at": 1.0, "tap": "Canvas/HUD/Settings"},
            {"at": 1.5, "call": {"object": "SettingsCanvas/SettingsScreen/Screen/Card/Backdrop/LevelRow",
                                 "component": "LevelNumber", "method": "OnValueChanged", "argument": ")"
                              << level << R"("}},
            {"at": 2.0, "tap": "SettingsCanvas/SettingsScreen/Screen/Card/CloseButton"}, {"at": 3.0}]})";
        const RunResult run = Play("--script " + script.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.dump["levels"]["startLevel"], level);
        // Levels count from 1, children and themes from 0: level 3 plays child 2 in theme 2.
        EXPECT_EQ(run.dump["levels"]["activeLevelChild"], level - 1);
        EXPECT_EQ(run.dump["settings"]["theme"]["index"], level - 1) << run.dump["settings"]["theme"].dump();
        // Sky and fog are joined into one entry, so two levels count as alike only if both values
        // match.
        skies.insert(run.dump["settings"]["theme"]["ambientSky"].get<std::string>() +
                     run.dump["settings"]["theme"]["fog"].get<std::string>());
    }
    EXPECT_EQ(skies.size(), 3u) << "every level looks different";
}

} // namespace
