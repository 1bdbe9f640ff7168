/*
 * Tests how JSON becomes a list of timed steps, and how a refused script explains itself. Parse
 * takes JSON already in memory, while Load starts from a file and so can also fail on opening or
 * on syntax. Both return an empty result on failure and put the reason in the error string, which
 * the tests search for a fragment naming the place and the rule. A valid script exposes its steps
 * with absolute times, whether they were written with "at" or "wait".
 */
#include "app/ScenarioScript.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace app_tests {
namespace {

using looplegion::ScenarioScript;
using looplegion::ScriptStep;
using Json = nlohmann::json;

// The times work out as 1.5, 1.5 + 0.5 = 2, 3, 3 + 1 = 4, 4, 4 + 2.5 = 6.5, 6.5 and 6.5. Steps may
// share a time, as the two at 4 do, but may not go backwards.
TEST(ScenarioScriptTest, ReadsTimedStepsWithWaitsRelativeToThePreviousStep) {
    std::string error;
    const auto script = ScenarioScript::Parse(Json::parse(R"([
        {"at": 1.5, "joystick": [0, 1]},
        {"wait": 0.5, "joystick": null},
        {"at": 3, "tap": "Canvas/MainMenu/TapArea"},
        {"wait": 1, "call": {"object": "Managers/Gameplay", "component": "Gameplaymanagernew",
                             "method": "StageComplete", "argument": 2}},
        {"at": 4, "timeScale": 0},
        {"wait": 2.5},
        {"wait": 0, "dump": "t6.5.json"},
        {"wait": 0, "route": [[-6, -6], [0, 14.5]]}
    ])"),
                                              "s.json", error);
    // Stops here on failure, because the lines below dereference the script.
    ASSERT_TRUE(script) << error;
    const auto& steps = script->steps();
    ASSERT_EQ(8u, steps.size());
    EXPECT_EQ(ScriptStep::Action::Joystick, steps[0].action);
    EXPECT_EQ(engine::Vector2(0, 1), *steps[0].joystick);
    EXPECT_DOUBLE_EQ(2.0, steps[1].time);
    // A null joystick is a valid step that carries no axes, which differs from [0, 0], a stick
    // held at the centre.
    EXPECT_FALSE(steps[1].joystick.has_value());
    EXPECT_EQ("Canvas/MainMenu/TapArea", steps[2].tap);
    EXPECT_DOUBLE_EQ(4.0, steps[3].time);
    EXPECT_EQ("StageComplete", steps[3].call.method);
    // The argument is kept as raw JSON; the script does not know which type the called method
    // takes.
    EXPECT_EQ(Json(2), *steps[3].call.argument);
    EXPECT_EQ(0.0f, steps[4].timeScale);
    // A step with a wait and no action is allowed. It still moves the clock, and the steps after
    // it count from 6.5.
    EXPECT_EQ(ScriptStep::Action::None, steps[5].action);
    EXPECT_EQ(ScriptStep::Action::Dump, steps[6].action);
    EXPECT_EQ("t6.5.json", steps[6].dump);
    EXPECT_DOUBLE_EQ(6.5, script->endTime());
    EXPECT_EQ(ScriptStep::Action::Route, steps[7].action);
    EXPECT_EQ((std::vector<engine::Vector2>{{-6, -6}, {0, 14.5f}}), steps[7].route);
}

// The list may stand alone or under a "steps" key. An empty list is a valid script that ends at 0,
// not an error.
TEST(ScenarioScriptTest, AcceptsAStepsObjectAndAnEmptyList) {
    std::string error;
    EXPECT_TRUE(ScenarioScript::Parse(Json::parse(R"({"steps": [{"at": 1}]})"), "s.json", error)) << error;
    const auto empty = ScenarioScript::Parse(Json::array(), "s.json", error);
    ASSERT_TRUE(empty);
    EXPECT_EQ(0.0, empty->endTime());
}

TEST(ScenarioScriptTest, ABadStepNamesItsPositionAndField) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Step positions count from 0, and nested fields are named with a dot, as in "call.method".
    // The value 1e308 is a finite double, so it passes the JSON parser and has to be stopped by
    // the range checks; as a float time scale it would overflow. The last case has two waits that
    // are each within 86400 but add up to 172000, so the sum is checked as well as the single
    // value.
    const Case cases[] = {
        {R"({"at": 1})", "s.json: expected a list of steps"},
        {R"([{"at": 1}, 7])", "step 1: expected an object, got the number 7"},
        {R"([{"at": "soon"}])", "step 0, \"at\": expected a number of seconds"},
        {R"([{"at": -1}])", "step 0, \"at\": expected a number of seconds"},
        {R"([{"joystick": [0, 1]}])", "step 0: needs \"at\" or \"wait\""},
        {R"([{"at": 1, "wait": 1}])", "step 0, \"wait\": give \"at\" or \"wait\", not both"},
        {R"([{"at": 2}, {"at": 1}])", "step 1, \"at\": is earlier than the step before it"},
        {R"([{"at": 1, "joystik": [0, 1]}])", "step 0, \"joystik\": unknown field"},
        {R"([{"at": 1, "joystick": [0]}])", "step 0, \"joystick\": expected [x, y]"},
        {R"([{"at": 1, "joystick": [0, 2]}])", "step 0, \"joystick\": each axis must be within -1..1"},
        {R"([{"at": 1, "tap": ""}])", "step 0, \"tap\": expected the object path"},
        {R"([{"at": 1, "tap": "A", "joystick": [0, 0]}])", "one action per step"},
        {R"([{"at": 1, "call": {"object": "A", "method": "M"}}])", "step 0, \"call\": needs \"component\""},
        {R"([{"at": 1, "call": {"object": "A", "component": "C", "method": 3}}])",
         "step 0, \"call.method\": expected a non-empty string"},
        {R"([{"at": 1, "call": {"object": "A", "component": "C", "method": "M", "arg": 1}}])",
         "step 0, \"call.arg\": unknown field"},
        {R"([{"at": 1, "timeScale": -0.5}])", "step 0, \"timeScale\""},
        {R"([{"at": 1, "route": []}])", "step 0, \"route\": expected a list of ground points"},
        {R"([{"at": 1, "route": [[0, 1, 2]]}])", "step 0, \"route\": expected a list of ground points"},
        {R"([{"at": 1, "route": [[0, "north"]]}])", "step 0, \"route\": expected a list of ground points"},
        {R"([{"at": 1, "dump": ""}])", "step 0, \"dump\": expected the file to write the dump to"},
        {R"([{"at": 1, "timeScale": 1e308}])", "step 0, \"timeScale\": expected a time scale from 0 to 100"},
        {R"([{"at": 1, "timeScale": 100.5}])", "step 0, \"timeScale\": expected a time scale from 0 to 100"},
        {R"([{"at": 1e308}])", "step 0, \"at\": at most 86400 seconds"},
        {R"([{"wait": 1e308}])", "step 0, \"wait\": at most 86400 seconds"},
        {R"([{"wait": 86000}, {"wait": 86000}])", "step 1, \"wait\": the waits add up to more than 86400"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ScenarioScript::Parse(Json::parse(c.script), "s.json", error)) << c.script;
        // Looks for a fragment, so a case can leave out the file name or the step prefix when that
        // is not its point.
        EXPECT_NE(std::string::npos, error.find(c.message)) << c.script << "\n  gave: " << error;
    }
}

TEST(ScenarioScriptTest, AFileThatIsNotJsonSaysWhere) {
    // The process id keeps test processes running side by side from sharing the file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ll_script_broken_" + std::to_string(::getpid()) + ".json");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Load reads it. The trailing comma stands on the second line, which is the line the message
    // must give.
    std::ofstream(file) << "[\n  {\"at\": 1,}\n]";
    std::string error;
    EXPECT_FALSE(ScenarioScript::Load(file, error));
    EXPECT_NE(std::string::npos, error.find("not valid JSON at line 2")) << error;
    // 1e400 is well-formed JSON but exceeds the range of a double, so it needs a message of its
    // own rather than a syntax error.
    std::ofstream(file) << "1e400";
    EXPECT_FALSE(ScenarioScript::Load(file, error));
    EXPECT_NE(std::string::npos, error.find("the number 1e400 is too large at line 1, column 1")) << error;
    // Removing the file cleans up and also sets up the last case, a path that does not exist.
    std::filesystem::remove(file);
    EXPECT_FALSE(ScenarioScript::Load(file, error));
    EXPECT_NE(std::string::npos, error.find("cannot be opened")) << error;
}

} // namespace
} // namespace app_tests
