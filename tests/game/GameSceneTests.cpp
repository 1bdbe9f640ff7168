/*
 * Drives the game scene from its JSON file through a short campaign: open the menu, tap to play,
 * win, and go on to the second level. The fixture registers the component types, points the asset
 * database at the content folder and loads the physics settings, all of which has to happen before
 * a scene is loaded. The tests then act through taps and frames and read the outcome from the
 * Canvas, the Levels object and the saved values.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

#include "Assets/Game/Scripts/GameRegistration.h"
#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"

#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr const char* kScene = "Assets/Game/Scenes/GameScene.json";

// The shipped game scene, driven headless through its own interface.
class GameSceneTest : public game_tests::GameFixture {
protected:
    // The base SetUp goes first, as it resets the world and the data folder. If an ASSERT fails
    // here, Google Test skips the test body, so no test runs on half-loaded settings.
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimTypes();
        engine::RegisterRenderTypes();
        engine::RegisterUiTypes();
        RegisterGameTypes();
        engine::AssetDatabase::SetContentRoot(LL_CONTENT_ROOT);
        // The layer names that prefabs use, as the game loads them at start-up.
        std::string error;
        ASSERT_TRUE(engine::Physics::LoadSettings(
            std::string(LL_CONTENT_ROOT) + "/ProjectSettings/Physics.json", error))
            << error;
    }

    // Loads at once and not at the end of a frame, then runs two frames so the new objects can
    // start up before a test looks at them.
    void Load() {
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(kScene, error)) << error;
        Frames(2);
    }

    // Finds inactive objects too, by a path from a root object.
    static engine::GameObject* At(const std::string& root, const std::string& path) {
        engine::GameObject* top = engine::GameObject::Find(root);
        if (top == nullptr) {
            return nullptr;
        }
        engine::Transform* found = top->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }

    // Asks for activity in the whole hierarchy, so an active child of a hidden panel is not
    // showing.
    static bool Showing(const std::string& path) {
        engine::GameObject* object = At("Canvas", path);
        return object != nullptr && object->activeInHierarchy();
    }

    // The result counts from 0, with -1 for no active level. All children are visited, so that a
    // second active one is reported.
    static int ActiveLevel() {
        engine::GameObject* levels = engine::GameObject::Find("Levels");
        int active = -1;
        for (int i = 0; i < levels->transform()->childCount(); ++i) {
            if (levels->transform()->GetChild(i)->gameObject()->activeSelf()) {
                EXPECT_EQ(active, -1) << "one level at a time";
                active = i;
            }
        }
        return active;
    }

    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0)); }

    static void Tap(const std::string& path) {
        engine::GameObject* target = At("Canvas", path);
        ASSERT_NE(target, nullptr) << path;
        // Fails if the object is there but does not accept the tap, which a check for null alone
        // would miss.
        ASSERT_TRUE(engine::EventSystem::Tap(*target)) << path << " did not take the tap";
        Frames(1);
    }

    static void ExpectNoErrors(const testing_support::LogCapture& log) {
        for (const auto& line : log.lines()) {
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        }
    }
};

TEST_F(GameSceneTest, OpensOnTheMainMenuOfTheFirstLevel) {
    // Created before Load, so errors logged while the scene loads are caught too.
    testing_support::LogCapture log;
    Load();
    ExpectNoErrors(log);
    EXPECT_TRUE(Showing("MainMenu"));
    EXPECT_FALSE(Showing("HUD"));
    EXPECT_FALSE(Showing("LevelCompletePanel"));
    EXPECT_FALSE(Showing("LevelFailPanel"));
    EXPECT_TRUE(Showing("Joystick"));
    EXPECT_EQ(ActiveLevel(), 0);
    ASSERT_NE(engine::GameObject::FindWithTag("MainCamera"), nullptr);
}

TEST_F(GameSceneTest, TapPlaysAndWinningShowsTheCompletionPanelAndSavesTheNextLevel) {
    testing_support::LogCapture log;
    Load();

    Tap("MainMenu/TapArea");
    EXPECT_FALSE(Showing("MainMenu"));
    ASSERT_TRUE(Showing("HUD"));
    EXPECT_EQ(At("Canvas", "HUD/Level/Text")->GetComponent<engine::Text>()->text(), "Level :1");

    ASSERT_NE(Gameplaymanagernew::Instance.get(), nullptr);
    Gameplaymanagernew::Instance->StageComplete();
    // The panel must still be hidden after 60 frames and be up after 240.
    Seconds(1.0);
    EXPECT_FALSE(Showing("LevelCompletePanel")) << "the panel waits before it shows";
    Seconds(3.0);
    EXPECT_TRUE(Showing("LevelCompletePanel"));
    EXPECT_FALSE(Showing("HUD"));
    // A win on level 1 must store 2 both in the save data and in the preferences.
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentRealLevel"), 2);
    ExpectNoErrors(log);
}

TEST_F(GameSceneTest, NextReloadsTheSceneOnTheSecondLevel) {
    testing_support::LogCapture log;
    Load();
    Tap("MainMenu/TapArea");
    Gameplaymanagernew::Instance->StageComplete();
    Seconds(4.0);
    ASSERT_TRUE(Showing("LevelCompletePanel"));

    Tap("LevelCompletePanel/Card/Button");
    // The tap asks for a reload, and these frames let the new scene come up before the menu is
    // checked.
    Frames(2);
    EXPECT_TRUE(Showing("MainMenu"));
    EXPECT_FALSE(Showing("LevelCompletePanel"));
    // Child index 1 is what the HUD calls level 2.
    EXPECT_EQ(ActiveLevel(), 1);

    Tap("MainMenu/TapArea");
    EXPECT_EQ(At("Canvas", "HUD/Level/Text")->GetComponent<engine::Text>()->text(), "Level :2");
    ExpectNoErrors(log);
}

} // namespace
