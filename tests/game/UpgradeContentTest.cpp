/*
 * Checks the upgrade area and panel as they ship, using the real scene and prefab instead of
 * objects built in code. Each test starts in the loaded game scene with the main menu already
 * tapped away. UI elements are found by their path under the Canvas object and pressed through the
 * event system, so a renamed element, a lost reference or a covered button fails here. The longer
 * test follows one visit from standing on the area through buying to closing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

#include "Assets/Game/Scripts/GameRegistration.h"
#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/Managers/TutorialManager.h"
#include "Assets/Game/Scripts/StateManager.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOpenedState.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaReferences.h"
#include "Assets/Game/Scripts/UI/UpgradeAreaCanvas.h"
#include "Assets/Game/Scripts/UpgradeManager.h"

#include "tests/game/ShippedContentFixture.h"
#include "tests/support/LogCapture.h"

namespace game_tests {
namespace {

using Assets::Game::Scripts::Humans::Player::Commander::PlayerCommanderController;
using Assets::Game::Scripts::Managers::MoneyManager;
using Assets::Game::Scripts::Managers::TutorialManager;
using Assets::Game::Scripts::States::UpgradeArea::UpgradeAreaOpenedState;
using Assets::Game::Scripts::States::UpgradeArea::UpgradeAreaReferences;
using Assets::Game::Scripts::UI::UpgradeAreaCanvas;

constexpr const char* kUpgradeArea = "Assets/Game/Prefabs/Areas/UpgradeArea.json";
// Given relative to the Canvas object, like the other UI paths here.
constexpr const char* kPanel = "UpgradePanel";

// The shipped scene with the shipped upgrade area dropped under the commander's feet.
class UpgradeContentTest : public ShippedContentFixture {
protected:
    // The scene must be loaded before the tap, because Tap looks its target up in the live scene.
    void SetUp() override {
        ShippedContentFixture::SetUp();
        LoadGameScene();
        Tap("MainMenu/TapArea");
    }

    // Returns null when nothing lies at the path, so that Tap can name it in the failure. Hidden
    // elements are found too: the first test looks up the closed panel this way.
    static engine::GameObject* Canvas(const std::string& path) {
        engine::Transform* found = engine::GameObject::Find("Canvas")->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }

    // Presses an element the way a player would and steps one frame so that the results show. A
    // failed assert leaves this helper only; the calling test goes on.
    static void Tap(const std::string& path) {
        engine::GameObject* target = Canvas(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(engine::EventSystem::Tap(*target)) << path << " did not take the tap";
        Frames(1);
    }

    // The path must lead to an element with a Text component, as neither lookup is checked.
    static std::string Text(const std::string& path) {
        return Canvas(path)->GetComponent<engine::Text>()->text();
    }

    // Load errors are reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. If the prefab did not load the result is null, which the caller has to
    // check.
    engine::GameObject* PlaceAreaUnderTheCommander() {
        std::vector<engine::LoadError> errors;
        engine::GameObject* source = engine::AssetDatabase::LoadPrefab(kUpgradeArea, errors);
        EXPECT_TRUE(errors.empty());
        if (source == nullptr) {
            return nullptr;
        }
        // Using the commander's own position puts them inside the volume from the start, so the
        // test needs no steering.
        const engine::Vector3 feet = PlayerCommanderController::Instance->transform()->position();
        return engine::Instantiate(*source, feet, engine::Quaternion::identity());
    }

    // Looks at direct children of the canvas, where refused purchases put their pop-ups, and
    // matches the start of the name.
    static int Popups() {
        int count = 0;
        engine::Transform* canvas = engine::GameObject::Find("Canvas")->transform();
        for (int i = 0; i < canvas->childCount(); ++i) {
            count += canvas->GetChild(i)->gameObject()->name().starts_with("NotEnoughCash") ? 1 : 0;
        }
        return count;
    }
};

TEST_F(UpgradeContentTest, ThePanelShipsHiddenAndWiredAndThePulseTargetIsItsSoldierButton) {
    ASSERT_NE(UpgradeManager::Instance.get(), nullptr);
    // Compares objects, not names, so the manager must point at the very panel that lies at this
    // path in the scene.
    EXPECT_EQ(UpgradeManager::Instance->UpgradeMenu.get(), Canvas(kPanel));
    EXPECT_FALSE(UpgradeManager::Instance->IsUpgradeMenuOpen());
    ASSERT_NE(TutorialManager::Instance.get(), nullptr);
    // The tutorial keeps the button's transform rather than its object, hence the comparison with
    // a transform.
    EXPECT_EQ(TutorialManager::Instance->BuyUpgradeButton.get(),
              Canvas("UpgradePanel/Card/Rows/Soldier/Buy")->transform());
}

TEST_F(UpgradeContentTest, StandingOnTheAreaOpensThePanelWhoseButtonsBuyRefuseAndClose) {
    // Created before the area is placed, so the check at the end covers everything logged from
    // loading the prefab to closing the panel.
    testing_support::LogCapture log;
    engine::GameObject* area = PlaceAreaUnderTheCommander();
    ASSERT_NE(area, nullptr);
    auto* references = area->GetComponent<UpgradeAreaReferences>();
    // Half a second in, the bar is visibly filling but the panel is still closed. The limit is 0.2
    // and not 0.5 because the fill is eased and lags behind the progress.
    Frames(30);
    EXPECT_GT(references->LoadingBar->fillAmount(), 0.2f);
    EXPECT_FALSE(Canvas(kPanel)->activeSelf());
    // 66 frames in all are 1.1 s, just over the second that opening takes.
    Frames(36);
    ASSERT_TRUE(Canvas(kPanel)->activeSelf());
    // The cast checks the concrete class of the current state, so a machine wired to some other
    // state fails even with the panel open.
    EXPECT_NE(dynamic_cast<UpgradeAreaOpenedState*>(area->GetComponent<StateManager>()->CurrentState()),
              nullptr);

    // 50 money against the first soldier's 100.
    MoneyManager& money = *MoneyManager::Instance;
    ASSERT_EQ(money.moneyAmount, 50);
    EXPECT_EQ(Text("UpgradePanel/Card/Rows/Soldier/Buy/Price"), "100");
    EXPECT_EQ(Text("UpgradePanel/Card/Rows/Soldier/Level/Text"), "LV 1");
    auto* panel = Canvas(kPanel)->GetComponent<UpgradeAreaCanvas>();
    EXPECT_EQ(panel->BackgroundName(*panel->SoldierBuyButton), "PassiveUIBG");
    // The button still takes the tap when the price cannot be paid; the purchase is refused with a
    // pop-up and the money stays at 50.
    Tap("UpgradePanel/Card/Rows/Soldier/Buy");
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(money.moneyAmount, 50);

    money.AddMoney(250);
    // The background is refreshed by the panel's own update, so the new balance of 300 shows after
    // a frame.
    Frames(1);
    EXPECT_EQ(panel->BackgroundName(*panel->SoldierBuyButton), "BuyBG");
    Tap("UpgradePanel/Card/Rows/Soldier/Buy");
    Tap("UpgradePanel/Card/Rows/Capacity/Buy");
    // 50 + 250 gives 300; the soldier takes 100 and the capacity level 60, which leaves 140.
    EXPECT_EQ(money.moneyAmount, 300 - 100 - 60) << "the first soldier and the first capacity level";
    EXPECT_EQ(Text("UpgradePanel/Card/Rows/Soldier/Level/Text"), "LV 2");
    EXPECT_EQ(Text("UpgradePanel/Card/Rows/Soldier/Buy/Price"), "110");
    // 15 is now the current capacity, so the row already describes the step after the one just
    // bought.
    EXPECT_EQ(Text("UpgradePanel/Card/Rows/Capacity/Description"), "Increase from 15 to");

    Tap("UpgradePanel/Card/Close");
    EXPECT_FALSE(Canvas(kPanel)->activeSelf());
    // 1.5 s on the same spot would be enough to open the panel again if the area were ready.
    Frames(90);
    EXPECT_FALSE(Canvas(kPanel)->activeSelf()) << "reopens only after leaving and coming back";
    // Runs over the whole capture, so an error logged at any step fails the test even if every
    // check above passed.
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

} // namespace
} // namespace game_tests
