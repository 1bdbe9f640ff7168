/*
 * Checks how the level counter travels between the save file, the shared IntVariable assets,
 * PlayerPrefs and the level objects in the scene. Activating a LevelManager reads the saved
 * counter, may move it ahead, stores it and leaves one level child active; LMLevelComplete raises
 * it after a win. Tests call SaveLoad::Reload before reading a value back, so that they see what
 * reached the disk and not what is still in memory. The last two tests cover the gameplay and
 * completion panels, which react to the same game states.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/LogHaptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/GameRegistration.h"
#include "Assets/Game/Scripts/IntVariable.h"
#include "Assets/Game/Scripts/Managers/Level_Manager/LMLevelComplete.h"
#include "Assets/Game/Scripts/Managers/Level_Manager/LevelManager.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/UMGameplay.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/UMLevelComplete.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"

#include "tests/game/GameFixture.h"
#include "tests/support/FileSizeLimit.h"

using Assets::Game::Scripts::Managers::Level_Manager::LevelManager;
using Assets::Game::Scripts::Managers::Level_Manager::LMLevelComplete;
using Assets::Game::Scripts::Managers::UI_Manager::UMGameplay;
using Assets::Game::Scripts::Managers::UI_Manager::UMLevelComplete;
using engine::GameObject;

namespace {

class Levels : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RegisterGameTypes();
        // The database owns both variables; the fixture keeps plain pointers so that managers and
        // handlers can share them.
        startVariable =
            static_cast<IntVariable*>(engine::AssetDatabase::Add("start", std::make_unique<IntVariable>()));
        currentVariable =
            static_cast<IntVariable*>(engine::AssetDatabase::Add("current", std::make_unique<IntVariable>()));
    }

    // A level manager over `count` level children, created after the save store holds `saved`.
    LevelManager* Start(int count, int saved = 0) {
        // With `saved` at 0 the store is left as it is, which lets a test prepare its own save,
        // even a broken one, before calling this.
        if (saved > 0) {
            SaveLoad::Save(SaveKeys::_level.Key, saved);
            SaveLoad::SaveProgress();
            SaveLoad::Reload();
        }
        // Each call builds a new parent, and ActiveChild looks only at the latest one.
        levels = GameObject::Create("Levels");
        for (int i = 0; i < count; ++i) {
            GameObject::Create("Level" + std::to_string(i))->transform()->SetParent(levels->transform());
        }
        GameObject* object = GameObject::CreateInactive("LevelManager", nullptr);
        auto* manager = object->AddComponent<LevelManager>();
        manager->Levels = levels->transform();
        // With the constant switched off, the reference goes through the shared variable, where
        // the test can read the result.
        manager->_startLevel.UseConstant = false;
        manager->_startLevel.Variable = startVariable;
        manager->_currentLevel.UseConstant = false;
        manager->_currentLevel.Variable = currentVariable;
        // Activation does the work: the counter and the active child are settled when Start
        // returns, without a frame.
        object->SetActive(true);
        return manager;
    }

    // Returns -1 when no child is active. If several are, each one after the first records a
    // failure and the last index is returned.
    int ActiveChild() const {
        int active = -1;
        for (int i = 0; i < levels->transform()->childCount(); ++i) {
            if (levels->transform()->GetChild(i)->gameObject()->activeSelf()) {
                EXPECT_EQ(active, -1) << "exactly one level is active";
                active = i;
            }
        }
        return active;
    }

    GameObject* levels = nullptr;
    IntVariable* startVariable = nullptr;
    IntVariable* currentVariable = nullptr;
};

// In each row below, the child index is (counter - 1) % children. A saved 6 with 5 children moves
// ahead to 9, and (9 - 1) % 5 = 3; a saved 5 stays at 5 and gives child 4, the last one.
struct ActivationCase {
    int saved; // 0: no save file
    int children;
    int counter; // after activation
    int child;
    int savedAfter; // what the save file holds afterwards (0: nothing written)
};

class LevelActivation : public Levels, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(LevelActivation, PicksTheChildFromTheSavedCounter) {
    const ActivationCase& c = GetParam();
    LevelManager* manager = Start(c.children, c.saved);
    EXPECT_EQ(manager->startLevel, c.counter);
    EXPECT_EQ(ActiveChild(), c.child);
    EXPECT_EQ(startVariable->Value(), c.counter);
    // This variable holds the zero-based child index, while the start variable holds the counter,
    // which begins at 1.
    EXPECT_EQ(currentVariable->Value(), c.child);
    SaveLoad::Reload();
    // With nothing written, Fetch falls back to the key's default of 1, so a row with 0 expects 1.
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), c.savedAfter == 0 ? 1 : c.savedAfter);
}

INSTANTIATE_TEST_SUITE_P(Counters, LevelActivation,
                         ::testing::Values(ActivationCase{0, 5, 1, 0, 0}, // fresh install
                                           ActivationCase{6, 5, 9, 3, 9}, // skip-ahead, saved at once
                                           ActivationCase{1, 5, 1, 0, 1}, // no skip at counter 1
                                           ActivationCase{5, 5, 5, 4, 5}, // last child of the first pass
                                           ActivationCase{11, 10, 14, 3, 14},
                                           // the skip-ahead stops at the largest counter
                                           ActivationCase{2147483646, 5, 2147483647, 1, 2147483647}));

// No frame runs after Start, so the frame rate, the stored level and the tutorial flag must all be
// set during activation.
TEST_F(Levels, StartSendsTheStartEventsAndCachesTheRealLevel) {
    LevelManager* manager = Start(3);
    EXPECT_EQ(engine::Application::targetFrameRate(), LevelManager::kTargetFrameRate);
    EXPECT_EQ(manager->CurrentRealLevel(), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("CurrentRealLevel"));
    EXPECT_FALSE(manager->IsTutorialLevelCompleted());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsTutorialLevelCompleted", -1), 0);
    EXPECT_EQ(LevelManager::Instance(), manager);
}

TEST_F(Levels, WinningRaisesTheCounterAndTheRealLevelAndSavesThem) {
    Start(5);
    auto* handler = GameObject::Create("LM")->AddComponent<LMLevelComplete>();
    handler->_startLevel.UseConstant = false;
    handler->_startLevel.Variable = startVariable;
    // A state other than LevelComplete must leave the counter alone.
    handler->OnEventRaisedCallback(GameState::Gameplay);
    EXPECT_EQ(startVariable->Value(), 1);
    handler->OnEventRaisedCallback(GameState::LevelComplete);
    EXPECT_EQ(startVariable->Value(), 2);
    // A win raises two counters: the shared variable, which goes to the save file, and the real
    // level, which is kept in PlayerPrefs.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentRealLevel"), 2);
    SaveLoad::Reload();
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 2);
}

TEST_F(Levels, WinningAtTheLargestCounterKeepsIt) {
    Start(5, 2147483647);
    // Set after Start, because activation stores a real level of its own. Both counters now stand
    // at the largest int, where adding one would overflow.
    engine::PlayerPrefs::SetInt("CurrentRealLevel", 2147483647);
    auto* handler = GameObject::Create("LM")->AddComponent<LMLevelComplete>();
    handler->_startLevel.UseConstant = false;
    handler->_startLevel.Variable = startVariable;
    handler->OnEventRaisedCallback(GameState::LevelComplete);
    EXPECT_EQ(startVariable->Value(), 2147483647);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentRealLevel"), 2147483647);
    SaveLoad::Reload();
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 2147483647);
}

// A save the manager cannot start from is set aside (when it holds something to keep) and the
// game starts at level 1, this time and the next.
TEST_F(Levels, ABadSavedLevelStartsFromLevelOne) {
    struct Case {
        const char* label;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*prepare)();
        bool setAside;
    };
    const Case cases[] = {
        {"a value that is not a number",
         [] {
             SaveLoad::Save(SaveKeys::_level.Key, std::string("seven"));
             SaveLoad::SaveProgress();
         },
         true},
        {"level 0",
         [] {
             SaveLoad::Save(SaveKeys::_level.Key, 0);
             SaveLoad::SaveProgress();
         },
         true},
        {"a negative level",
         [] {
             // The smallest int is written as a subtraction because 2147483648 does not fit in an
             // int, and the minus sign is applied only after the literal is read.
             SaveLoad::Save(SaveKeys::_level.Key, -2147483647 - 1);
             SaveLoad::SaveProgress();
         },
         true},
        {"a folder named like the save", [] { std::filesystem::create_directory(SaveLoad::GetPath()); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Emptying the folder keeps the set-aside copy of one case out of the count of the next;
        // the reload then drops values still in memory.
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        SaveLoad::Reload();
        c.prepare();
        SaveLoad::Reload();
        // The second run stands for the next launch. It must start at level 1 again and must not
        // set a second copy aside, which the count after the loop would show.
        for (int run = 0; run < 2; ++run) {
            LevelManager* manager = Start(5);
            EXPECT_EQ(manager->startLevel, 1);
            EXPECT_EQ(ActiveChild(), 0);
            EXPECT_EQ(startVariable->Value(), 1);
            SaveLoad::Reload();
        }
        int copies = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
            copies += entry.path().extension() == ".corrupt" ? 1 : 0;
        }
        EXPECT_EQ(copies, c.setAside ? 1 : 0);
    }
    // The last case leaves a folder where the save file belongs; it is removed so that nothing
    // later trips over it.
    std::filesystem::remove_all(SaveLoad::GetPath());
}

TEST_F(Levels, AFolderThatTakesNoWritesStillStartsTheLevel) {
    SaveLoad::Save(SaveKeys::_level.Key, 6);
    SaveLoad::SaveProgress();
    SaveLoad::Reload();
    // The limit starts only after the 6 is on disk, so the manager can read its save but cannot
    // store the 9 it moves to.
    const testing_support::FileSizeLimit readOnly(0);
    LevelManager* manager = Start(5);
    EXPECT_EQ(manager->startLevel, 9) << "the skip-ahead holds for this run";
    EXPECT_EQ(ActiveChild(), 3);
}

TEST_F(Levels, GameplayPanelStaysInRecruitWhileTheJoystickGoes) {
    Start(2);
    auto* handler = GameObject::Create("UM")->AddComponent<UMGameplay>();
    GameObject* panel = GameObject::Create("Panel");
    handler->_gameplay.Panel = panel;
    handler->_gameplay.levelNumber = GameObject::Create("LevelNumber")->AddComponent<engine::Text>();
    handler->joystick = GameObject::Create("Joystick")->AddComponent<engine::OnScreenJoystick>();
    handler->joystickChild = handler->joystick->gameObject()->AddComponent<engine::CanvasGroup>();

    handler->OnEventRaisedCallback(GameState::Gameplay);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(handler->_gameplay.levelNumber->text(), "Level :1");
    EXPECT_TRUE(handler->joystick->gameObject()->activeSelf());
    EXPECT_TRUE(handler->joystickChild->blocksRaycasts);

    handler->OnEventRaisedCallback(GameState::Recruit);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(handler->joystick->gameObject()->activeSelf());
    // Recruiting turns the stick off in three ways: its object is inactive, the component is
    // disabled, and its canvas group no longer blocks raycasts.
    EXPECT_FALSE(handler->joystick->enabled());
    EXPECT_FALSE(handler->joystickChild->blocksRaycasts);

    handler->OnEventRaisedCallback(GameState::LevelComplete);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Levels, CompletionPanelShowsOnceAfterItsDelayWithOnePulse) {
    auto haptics = std::make_unique<engine::LogHaptics>();
    // The pointer is taken before the move, which leaves the unique_ptr empty. It stays usable
    // only until Haptics::Set is called again at the end of the test.
    engine::LogHaptics* pulses = haptics.get();
    engine::Haptics::Set(std::move(haptics));
    auto* handler = GameObject::Create("UM")->AddComponent<UMLevelComplete>();
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    handler->_levelComplete.Panel = panel;

    handler->OnEventRaisedCallback(GameState::LevelComplete);
    Frames(80); // 1.33 s
    EXPECT_FALSE(panel->activeSelf());
    // The delay has to end between frame 80 and frame 92; the panel and the pulse are both due by
    // then.
    Frames(12); // 1.53 s
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(pulses->played(), std::vector<engine::HapticType>{engine::HapticType::Success});

    // The panel is hidden by hand so that a second run would show. The 120 frames, two seconds,
    // are longer than the delay just measured.
    panel->SetActive(false);
    handler->OnEventRaisedCallback(GameState::LevelComplete);
    Frames(120);
    EXPECT_FALSE(panel->activeSelf()) << "the finished routine does not run again";
    EXPECT_EQ(pulses->played().size(), 1u);
    engine::Haptics::Set(nullptr);
}

} // namespace
