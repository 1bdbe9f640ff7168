/*
 * Tests loading controllers and clips from JSON files, both the way to a moving character and the
 * refusal of broken files. The fixture points the asset database at a temporary folder holding a
 * good clip, and Soldier supplies a good controller that refers to it. Tests write that controller
 * as it is or with one thing broken, load it, and check the result or the reported file, place and
 * message.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"

#include "tests/engine/anim/AnimFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace anim_tests {
namespace {

using engine::Json;

// Controller and clip files in a content folder of their own.
class AnimationFilesTest : public AnimFixture {
protected:
    // The clip moves the arm's x from 0 to 3 in one second, which the pace check below relies on.
    // The content root is set after the engine is up and before anything is loaded.
    void SetUp() override {
        AnimFixture::SetUp();
        root_ = testing_support::MakeTempFolder("ll-anim");
        engine::AssetDatabase::SetContentRoot(root_);
        Write("Attack.json", Json::parse(R"({"type": "AnimationClip", "fields": {
            "frameRate": 30, "length": 1, "loop": true,
            "curves": [{"path": "Body/ArmL", "property": "Position", "interpolation": "Linear",
                        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [3, 0, 0]}]}],
            "events": [{"frame": 10, "function": "FireAnimTrigger"}]}})"));
    }
    // The engine goes down first, while the content folder still exists.
    void TearDown() override {
        AnimFixture::TearDown();
        std::filesystem::remove_all(root_);
    }

    // Writes the text untouched, so a test can store something that is not JSON. A std::string
    // argument picks this overload over the one below, although Json could also be built from a
    // string. The stream closes at the end of the statement, so the file is complete before a
    // load.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }
    void Write(const std::string& name, const Json& json) { Write(name, json.dump(2)); }

    // Returns a fresh value on each call, so one case can break its copy without touching the
    // next. Idle has no clip, and the blend to Run takes no time once the Run parameter is true.
    static Json Soldier() {
        return Json::parse(R"({"type": "AnimatorController", "fields": {
            "parameters": [{"name": "Run", "type": "Bool"}, {"name": "MoveSpeed", "type": "Float", "defaultFloat": 1}],
            "layers": [{"name": "Base", "defaultState": "Idle",
                "states": [{"name": "Idle"},
                           {"name": "Run", "clip": {"asset": "Attack.json"}, "speedParameter": "MoveSpeed"}],
                "transitions": [{"from": "Idle", "to": "Run", "duration": 0,
                                 "conditions": [{"parameter": "Run", "mode": "If"}]}]}]}})");
    }

    std::filesystem::path root_;
};

TEST_F(AnimationFilesTest, ControllerAndClipFilesDriveAnAnimator) {
    testing_support::LogCapture log; // the clip's event has no receiver here
    Write("Soldier.json", Soldier());
    std::vector<engine::LoadError> errors;
    engine::AnimatorController* controller = engine::AnimatorController::Load("Soldier.json", errors);
    // Shows the first load error on failure, and copes with a load that fails without reporting
    // one.
    ASSERT_NE(controller, nullptr) << (errors.empty() ? "" : errors.front().ToString());
    Hero hero = MakeHero(controller);

    hero.animator->SetBool("Run", true);
    hero.animator->SetFloat("MoveSpeed", 2.0f);
    // A step of zero seconds lets the transition happen without using up playing time, so the
    // whole next step is spent in Run.
    hero.animator->Advance(0.0f);
    hero.animator->Advance(0.25f);
    EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // 0.25 s at speed 2 is 0.5 s into the clip, halfway from 0 to 3, so x is 1.5. At the default
    // speed of 1 it would be 0.75.
    EXPECT_NEAR(hero.arm->localPosition().x, 1.5f, 1e-4f) << "speed parameter doubles the clip's pace";
}

TEST_F(AnimationFilesTest, BrokenControllerFilesAreRefusedWithTheirPlace) {
    // The path is a JSON pointer into the file, with list positions counted from 0; the message is
    // a fragment of the full text.
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        const char* path;
        const char* message;
    };
    // Returns a reference, so assigning through it changes the case's own document.
    const auto transition = [](Json& j) -> Json& { return j["fields"]["layers"][0]["transitions"][0]; };
    // Some cases are subtler than their label. Run is a Bool, so using it as a speed parameter is
    // refused for its type and not for being unknown. Renaming the second state to Idle also
    // leaves the transition without its target Run, yet the duplicate name has to be the first
    // error. A transition with neither conditions nor an exit time would have nothing to hold it
    // back.
    const Case cases[] = {
        {"unknown destination", [&](Json& j) { transition(j)["to"] = "Sprint"; },
         "/fields/layers/0/transitions/0/to", "no state \"Sprint\""},
        {"unknown parameter", [&](Json& j) { transition(j)["conditions"][0]["parameter"] = "Walk"; },
         "/fields/layers/0/transitions/0/conditions/0/parameter", "no parameter \"Walk\""},
        {"If on a float", [&](Json& j) { transition(j)["conditions"][0]["parameter"] = "MoveSpeed"; },
         "/fields/layers/0/transitions/0/conditions/0/mode", "If and IfNot test bools"},
        {"letters in a number", [&](Json& j) { transition(j)["duration"] = "fast"; },
         "/fields/layers/0/transitions/0/duration", "expected a number"},
        {"misspelt field", [&](Json& j) { j["fields"]["layers"][0]["states"][0]["sped"] = 2; },
         "/fields/layers/0/states/0/sped", "no field 'sped'"},
        {"duplicate state", [&](Json& j) { j["fields"]["layers"][0]["states"][1]["name"] = "Idle"; },
         "/fields/layers/0/states/1/name", "a second state is named \"Idle\""},
        {"speed parameter of the wrong type",
         [&](Json& j) { j["fields"]["layers"][0]["states"][1]["speedParameter"] = "Run"; },
         "/fields/layers/0/states/1/speedParameter", "no float parameter \"Run\""},
        {"transition that would always fire", [&](Json& j) { transition(j)["conditions"] = Json::array(); },
         "/fields/layers/0/transitions/0", "needs an exit time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        // Drops what an earlier case loaded, so this one starts from the file written below.
        engine::AssetDatabase::UnloadAll();
        Json json = Soldier();
        c.breakIt(json);
        Write("Soldier.json", json);
        std::vector<engine::LoadError> errors;
        EXPECT_EQ(engine::AnimatorController::Load("Soldier.json", errors), nullptr);
        // Stops before front() is called on an empty list.
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().file, "Soldier.json");
        // Compares the whole path, so an error reported on a parent or a sibling field fails the
        // case. Later errors are not looked at.
        EXPECT_EQ(errors.front().path, c.path);
        EXPECT_NE(errors.front().message.find(c.message), std::string::npos) << errors.front().ToString();
    }
}

TEST_F(AnimationFilesTest, TruncatedFilesAndBrokenClipsAreRefused) {
    const std::string whole = Soldier().dump();
    // Half of the text leaves brackets open, so it cannot parse. The parser's complaint must be
    // the sole error, with no follow-ups about absent fields.
    Write("Soldier.json", whole.substr(0, whole.size() / 2));
    std::vector<engine::LoadError> errors;
    EXPECT_EQ(engine::AnimatorController::Load("Soldier.json", errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("not valid JSON"), std::string::npos);

    testing_support::LogCapture log;
    // The second key goes back from 0.5 to 0.2 s. The file is good JSON and fails on the order of
    // its keys, at index 1.
    Write("Attack.json", Json::parse(R"({"type": "AnimationClip", "fields": {"curves": [{"path": "Body",
        "keys": [{"time": 0.5, "value": [0, 0, 0]}, {"time": 0.2, "value": [1, 0, 0]}]}]}})"));
    Write("Soldier.json", Soldier());
    // Clears the syntax error from the first load, so front() below cannot be that old entry.
    errors.clear();
    EXPECT_EQ(engine::AnimatorController::Load("Soldier.json", errors), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Attack.json: at /fields/curves/0/keys/1/time: key times must rise"));
    ASSERT_FALSE(errors.empty());
    // The controller itself is fine, so the error has to name the clip's file and the place inside
    // it, not the file that was asked for.
    EXPECT_EQ(errors.front().file, "Attack.json");
    EXPECT_EQ(errors.front().path, "/fields/curves/0/keys/1/time");
    // Goes through the general database entry point instead of the controller's own Load, and must
    // reach the same refusal.
    EXPECT_EQ(engine::AssetDatabase::Load<engine::AnimatorController>("Soldier.json"), nullptr)
        << "a controller whose clip is broken is refused by the database too";
}

} // namespace
} // namespace anim_tests
