/*
 * Tests that a timed script drives the running engine: it feeds joystick axes, sets the time scale
 * and calls component methods by name. The fixture builds a small scene, Runner turns JSON text
 * into a script, and Advance carries out the steps that have come due. Results are read back from
 * the camera and from the static state of Input and Time, which is why that state is reset between
 * tests.
 */
#include "app/ScenarioRunner.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"

#include "tests/support/EngineFixture.h"

namespace app_tests {
namespace {

using looplegion::ScenarioRunner;
using looplegion::ScenarioScript;
using Json = nlohmann::json;

class ScenarioRunnerTest : public testing_support::EngineFixture {
protected:
    // The camera sits on the child, so Rig/Eye exercises path lookup and Rig alone serves as an
    // object without a Camera. Scripts name components by registered type name, hence the
    // registration.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterRenderTypes();
        engine::GameObject* rig = engine::GameObject::Create("Rig");
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        eye->transform()->SetParent(rig->transform());
        camera_ = eye->AddComponent<engine::Camera>();
    }
    // Scripted axes and time scale are static and outlive the runner, so a leftover scale of 0.25
    // could fail a later test that expects 1.0.
    void TearDown() override {
        engine::Input::SetScriptedAxes(std::nullopt);
        engine::Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
    }

    // Uses EXPECT because gtest's ASSERT macros need a function that returns void.
    static ScenarioRunner Runner(const char* steps) {
        std::string error;
        auto script = ScenarioScript::Parse(Json::parse(steps), "s.json", error);
        EXPECT_TRUE(script) << error;
        return ScenarioRunner(std::move(*script));
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(ScenarioRunnerTest, RunsEachStepWhenItsTimeComes) {
    ScenarioRunner runner = Runner(R"([
        {"at": 0.5, "joystick": [1, 0]},
        {"at": 1.0, "call": {"object": "Rig/Eye", "component": "Camera", "method": "SetFieldOfView", "argument": 30}},
        {"wait": 0.5, "timeScale": 0.25}
    ])");
    EXPECT_TRUE(runner.Advance(0.4));
    EXPECT_FALSE(engine::Input::scriptedAxes().has_value());
    // One call carries out both the 0.5 and the 1.0 step. The last step waits 0.5 after the one at
    // 1.0, so it is due at 1.5 and the runner is not finished yet.
    EXPECT_TRUE(runner.Advance(1.0));
    EXPECT_EQ(engine::Vector2(1, 0), *engine::Input::scriptedAxes());
    EXPECT_EQ(30.0f, camera_->fieldOfView());
    EXPECT_FALSE(runner.finished());
    EXPECT_TRUE(runner.Advance(1.5));
    EXPECT_EQ(0.25f, engine::Time::timeScale());
    EXPECT_TRUE(runner.finished());
}

// The object holds a Camera and the script asks for a Behaviour: the lookup has to accept a
// component through its registered base type and find the base's operation.
TEST_F(ScenarioRunnerTest, CallsMatchBaseTypesToo) {
    ScenarioRunner runner = Runner(R"([{"at": 0, "call": {"object": "Rig/Eye", "component": "Behaviour",
                                                           "method": "SetEnabled", "argument": false}}])");
    EXPECT_TRUE(runner.Advance(0.0)) << runner.error();
    EXPECT_FALSE(camera_->enabled());
}

TEST_F(ScenarioRunnerTest, AStepThatCannotBeCarriedOutStopsTheScript) {
    struct Case {
        const char* step;
        const char* message;
    };
    // These steps parse without error and fail when they are run, since objects, types and
    // operations are looked up at that point. Rig has no Camera although its child does, so the
    // lookup does not descend.
    const Case cases[] = {
        {R"({"at": 0, "tap": "Canvas/Missing"})", "step 0, \"tap\": no active object at Canvas/Missing"},
        {R"({"at": 0, "call": {"object": "Nowhere", "component": "Camera", "method": "SetFieldOfView"}})",
         "step 0, \"call.object\": no active object at Nowhere"},
        {R"({"at": 0, "call": {"object": "Rig/Eye", "component": "Cmaera", "method": "SetFieldOfView"}})",
         "\"call.component\": no registered type Cmaera"},
        {R"({"at": 0, "call": {"object": "Rig", "component": "Camera", "method": "SetFieldOfView"}})",
         "\"call.component\": Rig has no Camera"},
        {R"({"at": 0, "call": {"object": "Rig/Eye", "component": "Camera", "method": "Zoom"}})",
         "\"call.method\": Camera has no operation Zoom"},
        {R"({"at": 0, "call": {"object": "Rig/Eye", "component": "Camera", "method": "SetFieldOfView"}})",
         "\"call.argument\": SetFieldOfView needs an argument (float)"},
        {R"({"at": 0, "call": {"object": "Rig/Eye", "component": "Camera", "method": "SetFieldOfView",
                               "argument": "wide"}})",
         "\"call.argument\": expected a number"},
    };
    for (const Case& c : cases) {
        // A valid step due at the same time follows the failing one. Had it run, the time scale
        // would be 0 instead of 1.
        ScenarioRunner runner =
            Runner((std::string("[") + c.step + R"(, {"at": 0, "timeScale": 0}])").c_str());
        EXPECT_FALSE(runner.Advance(1.0)) << c.step;
        EXPECT_NE(std::string::npos, runner.error().find(c.message))
            << c.step << "\n  gave: " << runner.error();
        EXPECT_EQ(1.0f, engine::Time::timeScale()) << "later steps do not run";
    }
}

} // namespace
} // namespace app_tests
