/*
 * Exercises the registry of named providers that together form one JSON snapshot of the running
 * program. Tests add callbacks, then collect them in memory or write them to a file, and compare
 * the resulting JSON. The registry is static and shared by the tests, so the fixture empties it
 * after each one.
 */
#include "engine/debug/StateDump.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/debug/EngineStateSection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "tests/support/EngineFixture.h"

namespace debug_tests {
namespace {

using engine::StateDump;
using Json = StateDump::Json;

class StateDumpTest : public testing_support::EngineFixture {
protected:
    // Providers are dropped before the base fixture shuts down, so none is left for the next test
    // to collect.
    void TearDown() override {
        StateDump::Clear();
        EngineFixture::TearDown();
    }
};

TEST_F(StateDumpTest, CollectsSectionsInNameOrderAndReplacesByName) {
    StateDump::Add("money", [] { return Json(50); });
    StateDump::Add("game", [] { return Json{{"state", "MainMenu"}}; });
    StateDump::Add("money", [] { return Json(75); });
    // Game comes first although money was added earlier, and the second money provider takes the
    // place of the first, so the value is 75 and not 50.
    EXPECT_EQ((std::vector<std::string>{"game", "money"}), StateDump::sectionNames());
    EXPECT_EQ(Json::parse(R"({"game": {"state": "MainMenu"}, "money": 75})"), StateDump::Collect());
    StateDump::Remove("game");
    EXPECT_FALSE(StateDump::Has("game"));
}

TEST_F(StateDumpTest, AFailingProviderFailsOnlyItsSection) {
    // The exception must not leave Collect. Its text becomes the error entry of this section, and
    // the other section is still filled in.
    StateDump::Add("broken", []() -> Json { throw std::runtime_error("no level loaded"); });
    StateDump::Add("fine", [] { return Json(true); });
    const Json dump = StateDump::Collect();
    EXPECT_EQ("no level loaded", dump["broken"]["error"]);
    EXPECT_EQ(true, dump["fine"]);
}

TEST_F(StateDumpTest, WritesTheFileOrSaysWhyNot) {
    StateDump::Add("answer", [] { return Json(42); });
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ll_dump_test_" + std::to_string(::getpid()) + ".json");
    std::string error;
    ASSERT_TRUE(StateDump::WriteFile(file, error)) << error;
    EXPECT_EQ(42, Json::parse(std::ifstream(file))["answer"]);
    std::filesystem::remove(file);
    EXPECT_FALSE(StateDump::WriteFile("/no/such/folder/dump.json", error));
    // The message has to name the path, so that a failed write can be traced to its target.
    EXPECT_NE(std::string::npos, error.find("/no/such/folder/dump.json"));
}

TEST_F(StateDumpTest, TheEngineSectionTracksFramesObjectsAndPlacement) {
    engine::AddEngineStateSection();
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    // Lid becomes a child of Crate, so the scene holds two objects but only one root.
    engine::GameObject::Create("Lid")->transform()->SetParent(crate->transform());
    Frames(3);
    const Json first = StateDump::Collect()["engine"];
    EXPECT_EQ(3, first["frameCount"]);
    EXPECT_EQ(2, first["scene"]["objects"]);
    EXPECT_EQ(1, first["scene"]["rootObjects"]);
    EXPECT_EQ(first, StateDump::Collect()["engine"]) << "collecting twice changes nothing";
    // The move is only a thousandth of a unit, so the checksum must react to small changes of
    // position.
    crate->transform()->SetPosition({0.0f, 0.0f, 0.001f});
    EXPECT_NE(first["objectChecksum"], StateDump::Collect()["engine"]["objectChecksum"]);
}

} // namespace
} // namespace debug_tests
