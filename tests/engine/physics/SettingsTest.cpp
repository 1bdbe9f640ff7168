/*
 * Checks how physics settings are read from JSON and how rigid body constraints are read and
 * written. Settings text goes through Physics, which fills layer names, the collision matrix and
 * gravity, all reached through static calls and therefore shared between tests. A refused text
 * must name the file and the faulty entry in both the error string and the log, and must leave the
 * shared state as it was. Constraints go through their serializer with a load context that records
 * whether the read succeeded.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/RigidbodyConstraintsSerializer.h"
#include "engine/scene/Layers.h"

#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

namespace physics_tests {
namespace {

using engine::Layers;
using engine::Physics;

class PhysicsSettingsFile : public PhysicsFixture {
protected:
    // Layer names outlive a test because they are static. Without the reset, names from one test
    // would still resolve in the next, where an unknown name is expected to give -1.
    void TearDown() override {
        Layers::ResetNames();
        PhysicsFixture::TearDown();
    }
};

TEST_F(PhysicsSettingsFile, FileNamesLayersAndFillsTheMatrix) {
    // A layer's number is its position in the list, so the empty strings hold places: Player is 8,
    // Collectable 9 and Bullet 10. Pairs may use names or numbers, as [8, 0] does.
    const std::string text = R"({
        "layers": ["Default", "", "", "", "", "", "", "", "Player", "Collectable", "Bullet"],
        "ignoreCollisions": [["Player", "Collectable"], ["Bullet", "Bullet"], [8, 0]],
        "touchOnly": [["Player", "Player"]],
        "gravity": [0, -20, 0]
    })";
    std::string error;
    ASSERT_TRUE(Physics::ApplySettingsText(text, "Physics.json", error)) << error;
    EXPECT_EQ(Layers::NameToLayer("Collectable"), 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 10));
    // The file gives this pair as [8, 0]; asking with the layers swapped must give the same
    // answer.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 10));
    // A touch-only pair is not pushed apart, yet it is not an ignored pair either. The two
    // settings are kept separately.
    EXPECT_FALSE(Physics::LayersPush(8, 8));
    EXPECT_TRUE(Physics::LayersPush(8, 10));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8)) << "touching layers still touch";
    EXPECT_EQ(Physics::gravity(), engine::Vector3(0, -20, 0));
}

TEST_F(PhysicsSettingsFile, ProjectFileFormatIsAccepted) {
    std::string error;
    const auto file = std::filesystem::path(LL_CONTENT_ROOT) / "ProjectSettings/Physics.json";
    // The file is optional, so its absence skips the test instead of failing it.
    if (!std::filesystem::exists(file)) {
        GTEST_SKIP() << "no project settings file yet";
    }
    EXPECT_TRUE(Physics::LoadSettings(file, error)) << error;
}

TEST_F(PhysicsSettingsFile, BadFilesAreRefusedAndChangeNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages are fragments to search for. Most begin with the path of the bad entry:
    // /ignoreCollisions/0/1 is the second layer of the first pair.
    const Case cases[] = {
        {R"({"layers": ["Default", "Player"], "ignoreCollisions": [["Player", "Def)", "not valid JSON"},
        {R"({"layer": ["Default"]})", "/layer: unknown setting"},
        {R"({"layers": ["Default", "Player"], "ignoreCollisions": [["Player", "Plyer"]]})",
         "/ignoreCollisions/0/1: unknown layer \"Plyer\""},
        {R"({"ignoreCollisions": [["Default"]]})", "/ignoreCollisions/0: expected a pair of layers"},
        {R"({"touchOnly": [["Default", "Nowhere"]]})", "/touchOnly/0/1: unknown layer \"Nowhere\""},
        {R"({"gravity": [0, "-9.8x", 0]})", "/gravity"},
        {R"({"layers": ["Default", "Player", "Player"]})", "already used by layer 1"},
        {R"({"ignoreCollisions": [[0, 32]]})", "out of range"},
        {R"([])", "expected an object"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        std::string error;
        EXPECT_FALSE(Physics::ApplySettingsText(c.text, "Physics.json", error)) << c.text;
        EXPECT_NE(error.find("Physics.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
        // Compared with a freshly built matrix. Nothing is reset between cases, so a change let
        // through by one text would also show in the later ones.
        EXPECT_EQ(Physics::layerCollisionMatrix(), engine::LayerCollisionMatrix());
        // Some texts list Player correctly and go wrong only afterwards, so -1 shows that names
        // are not taken over before the whole text is accepted.
        EXPECT_EQ(Layers::NameToLayer("Player"), -1);
    }
}

TEST_F(PhysicsSettingsFile, MissingFileIsReported) {
    testing_support::LogCapture log;
    std::string error;
    EXPECT_FALSE(Physics::LoadSettings("/nonexistent/Physics.json", error));
    EXPECT_NE(error.find("/nonexistent/Physics.json: cannot read"), std::string::npos) << error;
}

TEST_F(PhysicsSettingsFile, ConstraintsReadFromNamesListsAndBits) {
    using engine::RigidbodyConstraints;
    struct Case {
        engine::Json value;
        RigidbodyConstraints expected;
        bool ok;
    };
    // A name, a list of names and a number of combined bits are accepted. The number 1 is refused
    // while 2 is FreezePositionX, and a number inside a list spoils the whole list, even after a
    // valid FreezeAll.
    const Case cases[] = {
        {"FreezeAll", RigidbodyConstraints::FreezeAll, true},
        {engine::Json::array({"FreezeRotation", "FreezePositionY"}),
         RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY, true},
        {2, RigidbodyConstraints::FreezePositionX, true},
        {"Frozen", RigidbodyConstraints::None, false},
        {1, RigidbodyConstraints::None, false},
        {engine::Json::array({"FreezeAll", 3}), RigidbodyConstraints::None, false},
    };
    for (const Case& c : cases) {
        // Each read gets its own context, so a failure in one case cannot colour the result of the
        // next.
        engine::LoadContext context("Body.json");
        RigidbodyConstraints value = RigidbodyConstraints::None;
        engine::Serializer<RigidbodyConstraints>::Read(c.value, value, context);
        EXPECT_EQ(context.ok(), c.ok) << c.value.dump();
        EXPECT_EQ(value, c.expected) << c.value.dump();
        // The written form itself is not fixed here, only that reading it gives the same flags
        // again.
        if (c.ok) {
            engine::LoadContext again("Body.json");
            RigidbodyConstraints back = RigidbodyConstraints::None;
            engine::Serializer<RigidbodyConstraints>::Read(
                engine::Serializer<RigidbodyConstraints>::Write(value), back, again);
            EXPECT_EQ(back, value) << "written form reads back";
        }
    }
}

} // namespace
} // namespace physics_tests
