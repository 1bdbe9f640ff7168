/*
 * Sends hand-made SDL key events into engine::Input and checks what they do in each game state.
 * The fixture wires a GamePlayManager, an on-screen stick, the UMGameplay handler and the title
 * screen together without loading a scene. One test calls the handler directly to see when held
 * keys steer the stick; the other moves the manager between states and watches which keys start
 * play. Input state is static and outlives a fixture, so it is reset on both sides of a test.
 */
#include <memory>

#include <SDL_events.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/GameEvent.h"
#include "Assets/Game/Scripts/GamePlayUI.h"
#include "Assets/Game/Scripts/MainMenuUI.h"
#include "Assets/Game/Scripts/Managers/GamePlayManager.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/UMGameplay.h"

#include "tests/game/GameFixture.h"

namespace {

using Assets::Game::Scripts::Managers::GamePlayManager;
using Assets::Game::Scripts::Managers::UI_Manager::UMGameplay;
using engine::GameObject;
using engine::Vector2;

// The title screen, the stick and the state handler of the game scene, with keys pressed by hand.
class InputByState : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Input::ResetState();
        GameObject::Create("commander")->SetTag("Player");
        // The manager is built inactive because its activation enters the main menu and raises the
        // state event; the event, the texts and the stick's canvas group have to be in place by
        // then.
        GameObject* object = GameObject::CreateInactive("manager", nullptr);
        manager = object->AddComponent<GamePlayManager>();
        // The asset database takes ownership and hands back a base pointer, so the manager holds a
        // plain pointer to the event.
        manager->_gameStateEvent = static_cast<GameEvent*>(
            engine::AssetDatabase::Add("Test/GameState.json", std::make_unique<GameEvent>()));
        auto* display = GameObject::Create("hud")->AddComponent<GamePlayUI>();
        display->MoneyText = GameObject::Create("money")->AddComponent<engine::Text>();
        display->BaseIconText = GameObject::Create("bases")->AddComponent<engine::Text>();
        manager->GamePlayUI = display;
        joystick = GameObject::Create("joystick")->AddComponent<engine::OnScreenJoystick>();
        manager->joystickChild = joystick->gameObject()->AddComponent<engine::CanvasGroup>();
        object->SetActive(true);

        handler = GameObject::Create("UM")->AddComponent<UMGameplay>();
        handler->_gameplay.Panel = GameObject::Create("Panel");
        handler->_gameplay.levelNumber = GameObject::Create("LevelNumber")->AddComponent<engine::Text>();
        handler->joystick = joystick;
        // Manager and handler share one canvas group, the one on the stick's own object.
        handler->joystickChild = manager->joystickChild;
        menu = GameObject::Create("menu")->AddComponent<MainMenuUI>();
    }
    void TearDown() override {
        // The steering test never releases W; without this reset the key would still be held in
        // the next test.
        engine::Input::ResetState();
        GameFixture::TearDown();
    }

    // The event is zeroed and only its type and key code are filled in, so a handler that reads
    // scan codes or modifiers would see zeros.
    static void Key(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        engine::Input::HandleSdlEvent(event);
    }
    // One frame in which `key` goes down, then it is let go.
    static void Press(SDL_Keycode key) {
        // The order matters: the input frame opens, the key event arrives, and then the game frame
        // runs and can see it. The release gets a frame of its own, so the next press counts as
        // new.
        engine::Input::BeginFrame();
        Key(key, true);
        Frames(1);
        engine::Input::BeginFrame();
        Key(key, false);
        Frames(1);
    }

    GamePlayManager* manager = nullptr;
    engine::OnScreenJoystick* joystick = nullptr;
    UMGameplay* handler = nullptr;
    MainMenuUI* menu = nullptr;
};

TEST_F(InputByState, OnlyPlayTurnsTheSteeringKeysIntoStickAxes) {
    struct Case {
        GameState state;
        bool stickShown;
        Vector2 axes; // with W held
    };
    // The main menu comes back as the last row to show that the stick, hidden by the two states
    // before it, is shown again, and that the axes of play do not linger.
    const Case cases[] = {{GameState::MainMenu, true, Vector2::zero()},
                          {GameState::Gameplay, true, Vector2(0, 1)},
                          {GameState::Recruit, false, Vector2::zero()},
                          {GameState::LevelComplete, false, Vector2::zero()},
                          {GameState::MainMenu, true, Vector2::zero()}};
    // W goes down once and stays down for all rows, so a change in the axes can come only from the
    // state.
    Key(SDLK_w, true);
    for (const Case& c : cases) {
        handler->OnEventRaisedCallback(c.state);
        EXPECT_EQ(joystick->gameObject()->activeSelf(), c.stickShown) << static_cast<int>(c.state);
        // No frame runs between the callback and these checks; the handler has to apply the state
        // at once.
        EXPECT_EQ(joystick->Direction(), c.axes) << static_cast<int>(c.state);
    }
}

TEST_F(InputByState, SpaceOrEnterPlaysFromTheTitleScreenAndNothingElseDoes) {
    struct Case {
        SDL_Keycode key;
        bool plays;
    };
    const Case cases[] = {{SDLK_w, false},
                          {SDLK_ESCAPE, false},
                          {SDLK_SPACE, true},
                          {SDLK_RETURN, true},
                          {SDLK_KP_ENTER, true}};
    for (const Case& c : cases) {
        // Each row returns to the title screen, since a starting key in the row before leaves the
        // manager in play.
        manager->MainMenu();
        Press(c.key);
        EXPECT_EQ(manager->GameState(), c.plays ? GameState::Gameplay : GameState::MainMenu)
            << SDL_GetKeyName(c.key);
    }
    // In play, Space is no second start.
    int announced = 0;
    // The subscription starts after the loop, which ended in play, so it counts only what the next
    // press causes. Counting is needed because a second Gameplay call announces again without
    // changing the state, and a check of the state alone would miss it.
    engine::ScopedConnection subscription =
        GamePlayManager::OnPlayerStateChange.Subscribe([&](GameState) { ++announced; });
    Press(SDLK_SPACE);
    EXPECT_EQ(announced, 0);
}

} // namespace
