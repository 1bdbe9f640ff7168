/*
 * Runs a set of small, unrelated scene components: marker placement, ground alignment, colour
 * overrides, dragging, particles, sky choice and a save round trip. Tests build their objects by
 * hand, fill the public fields, then either call a method directly or step the player loop by 1/60
 * s frames. Touch and key input goes in as SDL events, one input frame before the player frame
 * that reads it. Some objects are created inactive, so that their fields are in place before
 * start-up code reads them. Input and the level manager are global state and are reset around the
 * tests that use them.
 */
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/PlayerLoop.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/AlignToGround.h"
#include "Assets/Game/Scripts/ColorProperty.h"
#include "Assets/Game/Scripts/Drag.h"
#include "Assets/Game/Scripts/Managers/Level_Manager/LevelManager.h"
#include "Assets/Game/Scripts/ParticlePlayer.h"
#include "Assets/Game/Scripts/ParticleSpawner.h"
#include "Assets/Game/Scripts/SkyScript.h"
#include "Assets/Game/Scripts/Utilities/Utility.h"
#include "Assets/Game/Scripts/Zelkor/SaveLoadManager/TestLogic.h"

#include "tests/game/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The tolerance is absolute, so a caller comparing very small vectors must pass a tighter one: the
// drag offsets near 0.008 use 1e-6.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MoreSmallBehavioursTest : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Input state is static and shared by all tests; a button left down by one would otherwise
        // be seen as a touch by the next.
        engine::Input::ResetState();
    }
    void TearDown() override {
        engine::Input::ResetState();
        GameFixture::TearDown();
    }

    // The fixed step matters: the drag test expects offsets scaled by exactly this 1/60 s.
    static void Frame() { engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60); }

    // The mouse as the first touch, window pixels (y down); takes effect in the next frame.
    static void Mouse(Uint32 type, int x, int y) {
        // Opens a new input frame before the event is fed, so the press or release counts as fresh
        // when the following Frame() runs. Two calls without a Frame() between them would hide the
        // first one from the components.
        engine::Input::BeginFrame();
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the coordinates have to go into the member that belongs to the
        // event type.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        engine::Input::HandleSdlEvent(event);
    }

    static engine::RectTransform* MakeRect(const std::string& name, engine::Vector2 size) {
        GameObject* object = GameObject::Create(name);
        // The cast relies on ReplaceTransform handing back the RectTransform it was just given.
        auto* rect = static_cast<engine::RectTransform*>(
            object->ReplaceTransform(std::make_unique<engine::RectTransform>()));
        rect->SetSizeDelta(size);
        return rect;
    }

    // Ownership passes to the asset database under the given path; the caller gets a plain pointer
    // and must not delete it.
    static engine::Material* MakeMaterial(const std::string& path, engine::Color color) {
        auto material = std::make_unique<engine::Material>();
        material->SetColor(color);
        return static_cast<engine::Material*>(engine::AssetDatabase::Add(path, std::move(material)));
    }
};

TEST_F(MoreSmallBehavioursTest, FollowAnchoredPositionPutsTheMarkerAtTheFilledEnd) {
    struct Case {
        Utility::Axis axis;
        Vector3 expected;
    };
    // The values fit bar length times fill less 10: on X 200 × 0.5 - 10 = 90, on Y 40 × 0.5 - 10 =
    // 10. A flat bar has no length along Z, so the marker stays at 3. The other two axes keep
    // their start values in each case.
    const Case cases[] = {
        {Utility::Axis::X, {90, 7, 0}}, {Utility::Axis::Y, {5, 10, 0}}, {Utility::Axis::Z, {5, 7, 3}}};
    const engine::RectTransform* bar = MakeRect("bar", {200, 40});
    for (const Case& c : cases) {
        // A new marker for each case, so that a move along one axis cannot carry over into the
        // next.
        engine::RectTransform* marker = MakeRect("marker", {10, 10});
        marker->SetLocalPosition(Vector3(5, 7, 3));
        Utility::FollowAnchoredPosition(*marker, 0.5f, *bar, 10.0f, c.axis);
        ExpectNear(marker->localPosition(), c.expected);
    }
}

class AlignToGroundTest : public MoreSmallBehavioursTest {
protected:
    // A vehicle at `position` with corner markers one unit out on each side.
    AlignToGround* MakeVehicle(const Vector3& position) {
        GameObject* object = GameObject::Create("vehicle");
        object->transform()->SetPosition(position);
        auto* align = object->AddComponent<AlignToGround>();
        // Keeps frames from aligning the vehicle on their own, so a test decides when AlignGround
        // runs.
        align->OnDemand = true;
        const auto corner = [&](const char* name, float x, float z) {
            GameObject* marker = GameObject::Create(name);
            // Parented first and placed afterwards in local space, so the corners follow the
            // vehicle wherever it is put or however it is turned.
            marker->transform()->SetParent(object->transform(), false);
            marker->transform()->SetLocalPosition(Vector3(x, 0, z));
            return marker->transform();
        };
        align->backLeft = corner("BL", -1, -1);
        align->backRight = corner("BR", 1, -1);
        align->frontLeft = corner("FL", -1, 1);
        align->frontRight = corner("FR", 1, 1);
        return align;
    }

    // The box is 1 high in these tests and centred at y = -0.5, so its top lies at y = 0 when it
    // is not rotated.
    static engine::BoxCollider* Ground(const Vector3& size, const Vector3& euler) {
        GameObject* object = GameObject::Create("ground");
        object->transform()->SetPosition(Vector3(0, -0.5f, 0));
        object->transform()->SetEulerAngles(euler);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        // No frame runs before AlignGround in most of these tests, so physics has to be told about
        // the new transform and size here, or the ground would not be found where it was placed.
        engine::Physics::SyncTransforms();
        return box;
    }
};

TEST_F(AlignToGroundTest, FlatGroundKeepsItUprightAndDropsItOntoTheGround) {
    Ground({20, 1, 20}, {0, 0, 0});
    AlignToGround* align = MakeVehicle({2, 3, 1});
    // A 30 degree turn gives the vehicle a heading that an alignment working from the ground
    // normal alone would lose.
    align->transform()->SetEulerAngles(Vector3(0, 30, 0));
    const Vector3 heading = align->transform()->forward();
    align->AlignGround();
    ExpectNear(align->upDir, Vector3::up());
    ExpectNear(align->transform()->up(), Vector3::up());
    // Only the height changes, from 3 to 0; x and z stay as they were.
    ExpectNear(align->transform()->position(), Vector3(2, 0, 1));
    ExpectNear(align->transform()->forward(), heading); // tilting must not turn it
}

TEST_F(AlignToGroundTest, SlopeTiltsItToTheGroundNormal) {
    const engine::BoxCollider* slope = Ground({40, 1, 40}, {0, 0, 20});
    AlignToGround* align = MakeVehicle({0, 5, 0});
    align->AlignGround();
    // Taking the expected normal from the slope's own up axis avoids writing out the sine and
    // cosine of 20 degrees, and with them a sign convention.
    const Vector3 normal = slope->transform()->up();
    ExpectNear(align->upDir, normal);
    ExpectNear(align->transform()->up(), normal);
}

TEST_F(AlignToGroundTest, RunsEveryFrameUnlessOnDemand) {
    Ground({20, 1, 20}, {0, 0, 0});
    AlignToGround* align = MakeVehicle({0, 3, 0});
    // Still on demand, so this frame must leave the vehicle at its height of 3; the next one, with
    // the flag off, drops it to 0.
    Frame();
    EXPECT_NEAR(align->transform()->position().y, 3.0f, 1e-4f);
    align->OnDemand = false;
    Frame();
    EXPECT_NEAR(align->transform()->position().y, 0.0f, 1e-4f);
}

TEST_F(AlignToGroundTest, ACornerOffTheGroundKeepsTheTilt) {
    Ground({3, 1, 3}, {0, 0, 0}); // reaches to 1.5 on each side
    // With its centre at x = 1 the left corners are at x = 0 and the right ones at x = 2, so the
    // centre has ground below it and two corners have none.
    AlignToGround* align = MakeVehicle({1, 3, 0});
    // A tilt of 10 degrees is set so that keeping the old rotation can be told from being levelled
    // to upright.
    align->transform()->SetEulerAngles(Vector3(10, 0, 0));
    const engine::Quaternion before = align->transform()->rotation();
    align->AlignGround(); // the right corners sit at x = 2 over nothing
    // A zero upDir marks that no ground normal was worked out, as opposed to one that points
    // straight up.
    EXPECT_EQ(align->upDir, Vector3::zero());
    // Comparing the rotated up vectors checks the tilt itself; quaternion components could differ
    // in sign and still mean the same rotation.
    ExpectNear(align->transform()->rotation() * Vector3::up(), before * Vector3::up());
    EXPECT_NEAR(align->transform()->position().y, 0.0f, 1e-4f) << "still dropped onto the ground";
}

TEST_F(MoreSmallBehavioursTest, ColorPropertyTintsOneSlotAndLeavesTheMaterial) {
    const engine::Color red(1, 0, 0, 1);
    const engine::Color blue(0, 0, 1, 1);
    engine::Material* base = MakeMaterial("Assets/Test/base.json", red);
    engine::Material* second = MakeMaterial("Assets/Test/second.json", blue);
    // Created inactive so that materialIndex is 1 before activation runs the start-up code;
    // otherwise the colour would be taken for whatever slot the field held by default.
    GameObject* object = GameObject::CreateInactive("tinted", nullptr);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(0, base);
    renderer->SetSharedMaterial(1, second);
    auto* property = object->AddComponent<ColorProperty>();
    property->materialIndex = 1;
    object->SetActive(true);

    // Black means unset: the slot's own colour is taken and becomes an override.
    EXPECT_EQ(property->renderer.get(), renderer);
    EXPECT_EQ(property->color, blue);
    EXPECT_EQ(renderer->colorOverride(1), std::optional<engine::Color>(blue));

    const engine::Color green(0, 1, 0, 0.5f);
    property->ChangeColor(green);
    EXPECT_EQ(renderer->drawnColor(1), green);
    // Slot 0 has no override and still draws with its material's red, which shows that the
    // override belongs to one slot and not to the whole renderer.
    EXPECT_EQ(renderer->drawnColor(0), red);
    EXPECT_EQ(second->color(), blue) << "the shared material is untouched";

    property->materialIndex = 5; // no material there: black stays, no crash
    property->color = engine::Color::black();
    property->SetProperty();
    EXPECT_EQ(renderer->colorOverride(5), std::optional<engine::Color>(engine::Color::black()));
}

TEST_F(MoreSmallBehavioursTest, DragRemapsTheTouchDeltaToItsAxes) {
    struct Case {
        Drag::Axis axis;
        Vector3 delta; // for a drag of 10 right and 20 up
    };
    // Two-letter axes name where the rightward and then the upward movement go: XZ sends 10 to x
    // and 20 to z, while YX sends 10 to y and 20 to x. A single letter takes the rightward part
    // and drops the upward one.
    const Case cases[] = {{Drag::Axis::X, {10, 0, 0}},
                          {Drag::Axis::Z, {0, 0, 10}},
                          {Drag::Axis::XZ, {10, 0, 20}},
                          {Drag::Axis::YX, {20, 10, 0}},
                          {Drag::Axis::ZY, {0, 20, 10}}};
    for (const Case& c : cases) {
        GameObject* object = GameObject::CreateInactive("drag", nullptr);
        auto* drag = object->AddComponent<Drag>();
        drag->_useAxis = c.axis;
        std::vector<Vector3> sent;
        drag->OnDrag.AddListener([&](Vector3 offset) { sent.push_back(offset); });
        object->SetActive(true);

        Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
        Frame();
        // Window y grows downwards, so going from 100 to 80 is a drag of 20 up, and 100 to 110 is
        // 10 right.
        Mouse(SDL_MOUSEMOTION, 110, 80);
        Frame();
        ExpectNear(drag->touchDelta, c.delta);
        // The offset is the delta times 0.05 times the frame time: 10 × 0.05 / 60 is about 0.0083.
        ExpectNear(drag->moveOffset, c.delta * (0.05f / 60.0f), 1e-6f);
        Mouse(SDL_MOUSEBUTTONUP, 110, 80);
        Frame();
        EXPECT_EQ(drag->moveOffset, Vector3::zero());
        Frame();

        // Four frames ran: press, move, release and one idle, and each of them sent an offset.
        ASSERT_EQ(sent.size(), 4u) << "sent every frame, touch or not";
        EXPECT_EQ(sent[0], Vector3::zero()) << "the first contact is no drag";
        ExpectNear(sent[1], c.delta * (0.05f / 60.0f), 1e-6f);
        EXPECT_EQ(sent[3], Vector3::zero());
        // The listener holds a reference to sent, which ends with this loop pass, so the object
        // has to go now; it would also react to the next case's mouse events.
        object->DestroyImmediate();
    }
}

TEST_F(MoreSmallBehavioursTest, ParticlePlayerDetachesOnlyWhenAsked) {
    GameObject* holder = GameObject::Create("holder");
    auto* player = holder->AddComponent<ParticlePlayer>();
    std::vector<engine::ParticleSystem*> systems;
    for (const char* name : {"a", "b"}) {
        GameObject* effect = GameObject::Create(name);
        effect->transform()->SetParent(holder->transform(), false);
        auto* system = effect->AddComponent<engine::ParticleSystem>();
        system->main.playOnAwake = false;
        // Stopped by hand as well as kept from starting itself, so a playing system can only be
        // the work of PlayParticle.
        system->Stop();
        systems.push_back(system);
        player->Particles.emplace_back(system);
    }
    // Naming one system plays it where it is: SetParentNull has not been set, so it remains a
    // child of the holder.
    player->PlayParticle(*systems[0]);
    EXPECT_TRUE(systems[0]->isPlaying());
    EXPECT_EQ(systems[0]->transform()->parent(), holder->transform());

    // The holder moves before the release so that world and local position differ; a system that
    // kept its local zero would jump back to the origin.
    holder->transform()->SetPosition(Vector3(4, 0, 0));
    player->SetParentNull = true;
    player->PlayParticle();
    for (engine::ParticleSystem* system : systems) {
        EXPECT_TRUE(system->isPlaying());
        EXPECT_EQ(system->transform()->parent(), nullptr);
        ExpectNear(system->transform()->position(), Vector3(4, 0, 0)); // stays where it was
    }
}

TEST_F(MoreSmallBehavioursTest, ParticleSpawnerPlaysACopyAtItsPoint) {
    GameObject* templateObject = GameObject::Create("effect");
    templateObject->AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
    GameObject* spawnerObject = GameObject::Create("spawner");
    spawnerObject->AddComponent<ParticlePlayer>();
    auto* spawner = spawnerObject->AddComponent<ParticleSpawner>();
    GameObject* point = GameObject::Create("point");
    spawner->ParticlePlayPoint = point->transform();
    // Start-up code gets a frame before the first spawn. Nothing here assigns particlePlayer, yet
    // the last checks read it.
    Frame();

    // Without a transform argument the copy goes to ParticlePlayPoint. The false keeps it parented
    // there; the true in the second call frees it and leaves SetParentNull set on the player.
    GameObject* kept = spawner->SpawnParticle(*templateObject, false);
    EXPECT_EQ(kept->transform()->parent(), point->transform());
    EXPECT_TRUE(kept->GetComponent<engine::ParticleSystem>()->isPlaying());

    GameObject* freed = spawner->SpawnParticle(*templateObject, point->transform(), true);
    EXPECT_EQ(freed->transform()->parent(), nullptr);
    EXPECT_TRUE(spawner->particlePlayer->SetParentNull);
    EXPECT_TRUE(freed->GetComponent<engine::ParticleSystem>()->isPlaying());
}

TEST_F(MoreSmallBehavioursTest, SkyScriptCyclesThreeLooksByLevel) {
    using Assets::Game::Scripts::Managers::Level_Manager::LevelManager;
    engine::Material* looks[] = {MakeMaterial("Assets/Test/sky1.json", engine::Color::white()),
                                 MakeMaterial("Assets/Test/sky2.json", engine::Color::white()),
                                 MakeMaterial("Assets/Test/sky3.json", engine::Color::white())};
    GameObject* levels = GameObject::Create("Levels");
    for (int i = 0; i < 6; ++i) {
        GameObject::Create("Level")->transform()->SetParent(levels->transform());
    }
    // Never activated, so its start-up (services, save store) stays out of the way.
    auto* manager = GameObject::CreateInactive("LevelManager", nullptr)->AddComponent<LevelManager>();
    manager->Levels = levels->transform();
    // Set by hand, since the inactive manager does not run the start-up code that would normally
    // be relied on.
    LevelManager::instance = manager;

    struct Case {
        int startLevel; // the level index is startLevel - 1
        int look;
    };
    // The look follows the level index modulo 3: index 0 gives look 0, 4 gives 1, 2 gives 2, and 3
    // wraps round to 0.
    for (const Case c : {Case{1, 0}, Case{5, 1}, Case{3, 2}, Case{4, 0}}) {
        manager->startLevel = c.startLevel;
        GameObject* sky = GameObject::Create("sky");
        auto* renderer = sky->AddComponent<engine::MeshRenderer>();
        auto* script = sky->AddComponent<SkyScript>();
        script->mat1 = looks[0];
        script->mat2 = looks[1];
        script->mat3 = looks[2];
        // The three materials are assigned before this frame, in which the script picks one, and
        // startLevel has to be set by then too.
        Frame();
        EXPECT_EQ(renderer->sharedMaterial(), looks[c.look]) << "level index " << c.startLevel - 1;
        sky->DestroyImmediate();
    }
    // The static pointer outlives this test's scene, so it is cleared before a later test could
    // follow it to a destroyed manager.
    LevelManager::instance = nullptr;
}

TEST_F(MoreSmallBehavioursTest, TestLogicRoundTripsItsSampleDataWhilePressed) {
    using Zelkor::SaveLoadManager::TestLogic;
    GameObject* object = GameObject::Create("test logic");
    auto* text = GameObject::Create("text")->AddComponent<engine::Text>();
    auto* logic = object->AddComponent<TestLogic>();
    logic->TestText = text;
    Mouse(SDL_MOUSEMOTION, 1, 1); // a fresh input frame with nothing pressed
    Frame();
    // The first frame fills the sample data but writes nothing: without a press there is no file
    // and no text.
    EXPECT_EQ(logic->_gameData.PlayerData.PlayerItems.size(), 2u);
    EXPECT_FALSE(logic->dmf.HasFileExists(TestLogic::kFileName));
    EXPECT_TRUE(text->text().empty());

    // A single frame with the button down has to do the whole round trip, as both the file and the
    // text are checked straight after it.
    Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    Frame();
    EXPECT_TRUE(logic->dmf.HasFileExists(TestLogic::kFileName));
    EXPECT_EQ(text->text(), "1 === Katana 25 --- 100 --- Katana 25");
}

TEST_F(MoreSmallBehavioursTest, TestLogicLoadsOnlyASavedFile) {
    using Zelkor::SaveLoadManager::TestLogic;
    auto* logic = GameObject::Create("test logic")->AddComponent<TestLogic>();
    Frame();
    // Presses a key for exactly one frame. The release is fed after that frame, so the next key
    // starts from a clean state and the same key can be pressed again.
    const auto key = [](SDL_Keycode code) {
        engine::Input::BeginFrame();
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        engine::Input::HandleSdlEvent(event);
        Frame();
        event.type = SDL_KEYUP;
        engine::Input::HandleSdlEvent(event);
    };
    key(SDLK_l); // nothing saved yet: nothing to load, no failure
    EXPECT_EQ(logic->_gameData.CurrentLevel, 1);
    key(SDLK_s);
    // 7 differs from the saved 1, so reading 1 after the load proves that the file's value
    // replaced the one in memory.
    logic->_gameData.CurrentLevel = 7;
    key(SDLK_l);
    EXPECT_EQ(logic->_gameData.CurrentLevel, 1);
}

} // namespace
