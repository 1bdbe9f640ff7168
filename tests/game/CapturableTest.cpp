/*
 * Plays captures of zones and soldiers, falling flags and medal drops, and checks what they set
 * off. CapturableTest lays out zones by hand and lets a player's capture controller, or the test
 * itself, make the capture; owners, materials, haptics, events and delayed effects are then read
 * back. The first test builds zones on their tiles, then the manager, then runs a frame before it
 * captures anything. Several effects are due after a delay, so the tests look once shortly before
 * and once shortly after that time.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/events/Connection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LogHaptics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/Capturable/CapturableHuman.h"
#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Capturable/Flag.h"
#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Capturable/StarMedalController.h"
#include "Assets/Game/Scripts/CapturablesRegistration.h"
#include "Assets/Game/Scripts/CaptureRegistration.h"
#include "Assets/Game/Scripts/GameEvent.h"
#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/Humans/CaptureController.h"
#include "Assets/Game/Scripts/Humans/TeamCommander.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItemsController.h"
#include "Assets/Game/Scripts/Zone/ZoneLockedInBase.h"

#include "tests/game/EconomyFixture.h"
#include "tests/game/GameFixture.h"
#include "tests/game/TerritoryFixture.h"

namespace game_tests {
namespace {

using namespace Assets::Game::Scripts;
using Capturable::CapturableHuman;
using Capturable::CapturableZone;
using Capturable::Flag;
using Capturable::Health;
using Capturable::StarMedalController;
using engine::HapticType;

// Keeps the child's local values while parenting, so a new child sits at the parent's origin.
engine::GameObject* MakeChild(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Feeds the loop unscaled steps, so it also moves real-time delays along while the time scale is
// 0. The 1e-9 margin keeps rounding in the running sum from adding a frame: 2 s are 120 steps of
// 1/60 s.
void RunRealSeconds(double seconds, double step = 1.0 / 60.0) {
    for (double passed = 0.0; passed < seconds - 1e-9; passed += step) {
        engine::PlayerLoop::AdvanceAndRunFrame(step);
    }
}

// Real zones on tiles of a real teams manager, a player capture controller and a recording
// haptics backend.
class CapturableTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RegisterCaptureTypes();
        RegisterCapturableTypes();
        territory.emplace();
        auto backend = std::make_unique<engine::LogHaptics>();
        // The raw pointer is taken before the backend is moved into Haptics, which owns it from
        // then on; it is good until TearDown replaces the backend.
        haptics = backend.get();
        engine::Haptics::Set(std::move(backend));
        engine::GameObject* body = engine::GameObject::Create("Commander");
        auto* team = body->AddComponent<Humans::TeamCommander>();
        team->_team = TeamType::Player;
        capture = body->AddComponent<Humans::CaptureController>();
        capture->teamCommander = team;
    }

    void TearDown() override {
        // Takes the recording backend away before the base fixture closes, so it does not reach
        // into the next test.
        engine::Haptics::Set(nullptr);
        GameFixture::TearDown();
    }

    // A zone as a level lays it out, inside `tile` (or on its own without one); each owner side
    // holds one defender with hit points.
    CapturableZone* MakeZone(TerritoryBuilder::MapTile* tile, CapturableItemType basetype) {
        // The zone stays inactive until its controller, sides and visuals are linked, and joins
        // the tile's list after that. The player's side starts hidden, so the zone opens with the
        // opponent's.
        engine::GameObject* root = engine::GameObject::CreateInactive("Zone", nullptr);
        if (tile != nullptr) {
            root->transform()->SetParent(tile->transform(), false);
        }
        root->AddComponent<engine::BoxCollider>()->isTrigger = true;
        auto* zone = root->AddComponent<CapturableZone>();
        zone->Basetype = basetype;

        engine::GameObject* normal = MakeChild(root, "Normal");
        engine::GameObject* playerZone = MakeChild(normal, "PlayerNormalZone");
        engine::GameObject* opponentZone = MakeChild(normal, "OpponentNormalZone");
        playerZone->SetActive(false);
        auto* sides = root->AddComponent<Zone::ZoneEngagementItemsController>();
        sides->PlayerEngagementItems = MakeSide(playerZone);
        sides->OpponentEngagementItems = MakeSide(opponentZone);

        engine::GameObject* locked = MakeChild(root, "Locked");
        auto* controller = root->AddComponent<Zone::ZoneController>();
        controller->ZoneEngagementItemsController = sides;
        controller->DottedLine = MakeChild(root, "DottedLine")->AddComponent<engine::MeshRenderer>();
        controller->Inside = MakeChild(root, "Inside")->AddComponent<engine::MeshRenderer>();
        controller->ZoneNormalTransform = normal;
        controller->ZoneLockedTransform = locked;
        controller->ZoneDestroyedTransform = MakeChild(root, "Destroyed");
        controller->ZoneLockedInBase = locked->AddComponent<Zone::ZoneLockedInBase>();
        controller->PlayerNormalZone = playerZone;
        controller->OpponentNormalZone = opponentZone;
        zone->ZoneController = controller;
        root->SetActive(true);
        if (tile != nullptr) {
            tile->CapturableItems.emplace_back(zone);
        }
        return zone;
    }

    // The prop is scenery with a renderer; just the soldier is listed in EngagementItems, so index
    // 0 is the one with Health.
    static Zone::ZoneEngagementItems* MakeSide(engine::GameObject* side) {
        MakeChild(side, "Prop")->AddComponent<engine::MeshRenderer>();
        engine::GameObject* soldier = MakeChild(side, "Soldier");
        soldier->AddComponent<Health>();
        auto* items = side->AddComponent<Zone::ZoneEngagementItems>();
        items->EngagementItems = {soldier};
        return items;
    }

    // Reads the opponent's side, the one that is showing when a zone is built.
    static engine::GameObject* Defender(CapturableZone* zone) {
        return zone->ZoneController->ZoneEngagementItemsController->OpponentEngagementItems
            ->EngagementItems[0]
            .get();
    }

    // Optional because it is built in SetUp, after the base fixture and the type registration.
    std::optional<TerritoryBuilder> territory;
    engine::LogHaptics* haptics = nullptr;
    Humans::CaptureController* capture = nullptr;
};

// An outpost and a main base stand on two of Opponent1's three starting tiles. Taking the outpost
// wrecks it but leaves the tiles with Opponent1; taking the base moves the three tiles, and the
// outpost with them, to the player.
TEST_F(CapturableTest, MainBaseHandsEveryStartingTileOfItsTeamOverWhileAnOutpostHandsNone) {
    auto* baseTile = territory->MakeTile("BaseTile");
    auto* outpostTile = territory->MakeTile("OutpostTile");
    auto* land = territory->MakeTile("Land", {CapturableItemType::Small});
    auto* other = territory->MakeTile("Other", {CapturableItemType::Small});
    CapturableZone* base = MakeZone(baseTile, CapturableItemType::Main);
    CapturableZone* outpost = MakeZone(outpostTile, CapturableItemType::Small);
    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    line->SetWidthMultiplier(0.3f);
    base->OutPostLines = {line};
    auto* manager =
        territory->MakeManager({territory->MakeTeam(TeamType::Player, true, {}),
                                territory->MakeTeam(TeamType::Opponent1, true, {baseTile, outpostTile, land}),
                                territory->MakeTeam(TeamType::Opponent2, true, {other})});
    Frames(1);
    const auto& player = manager->GetPlayerTeam().TeamInfo;
    const auto opponent = manager->GetTeamInfoByName(TeamType::Opponent1);
    ASSERT_EQ(base->MapTile.get(), baseTile);
    EXPECT_TRUE(base->CanCapturable);
    EXPECT_EQ(base->Owner, TeamType::Opponent1);
    EXPECT_EQ(line->sharedMaterial(), opponent.DottedFloorColorMaterial.get()) << "a standing base";
    int outpostEvents = 0;
    outpost->OnCaptureEvent.AddListener([&outpostEvents] { ++outpostEvents; });

    // Shown otherwise so that the tile visibly takes the outpost's owner.
    outpostTile->SetOwner(TeamType::None);

    // The outpost's tile was just set to None, so the loop below shows that this capture writes
    // Opponent1 back to it.
    capture->CapturedItem(*outpost);

    EXPECT_EQ(outpostEvents, 1);
    EXPECT_FALSE(outpost->CanCapturable);
    EXPECT_EQ(outpost->ZoneController->GetCurrentZoneType(), ZoneType::Destroyed);
    EXPECT_EQ(outpost->Owner, TeamType::Opponent1) << "kept until the player rebuilds it";
    for (auto* tile : {baseTile, outpostTile, land}) {
        EXPECT_EQ(tile->Owner, TeamType::Opponent1) << tile->gameObject()->name();
    }

    capture->CapturedItem(*base);

    for (auto* tile : {baseTile, outpostTile, land}) {
        EXPECT_EQ(tile->Owner, TeamType::Player) << tile->gameObject()->name();
        EXPECT_EQ(TerritoryBuilder::Floor(tile), player.FloorColorMaterial.get())
            << tile->gameObject()->name();
    }
    EXPECT_EQ(other->Owner, TeamType::Opponent2);
    EXPECT_EQ(base->Owner, TeamType::Player);
    EXPECT_EQ(base->ZoneController->GetCurrentZoneType(), ZoneType::Destroyed);
    EXPECT_EQ(outpost->Owner, TeamType::Player);
    // The outpost wrecked earlier comes back standing under its new owner, while the base itself
    // is now the wreck.
    EXPECT_EQ(outpost->ZoneController->GetCurrentZoneType(), ZoneType::Normal);
    EXPECT_EQ(line->sharedMaterial(), player.DottedFloorColorMaterial.get()) << "a wrecked base";
    // The line's width multiplier goes from the 0.3 set above to 1.
    EXPECT_FLOAT_EQ(line->widthMultiplier(), 1.0f);
    // One impact per CapturedItem call; the outpost changing hands along with the base adds none.
    EXPECT_EQ(haptics->played(), (std::vector<HapticType>{HapticType::Heavy, HapticType::Heavy}));

    auto* defender = Defender(base)->GetComponent<Health>();
    // 50 frames are 0.83 s and 70 are 1.17 s, on either side of the one-second delay.
    Frames(50);
    EXPECT_FALSE(defender->IsDead) << "the standing defenders die a second after the fall";
    Frames(20);
    EXPECT_TRUE(defender->IsDead);
}

TEST_F(CapturableTest, OnlyTheLastBaseCompletesTheLevelTwoRealSecondsLater) {
    auto* gameEvent = static_cast<GameEvent*>(
        engine::AssetDatabase::Add("Test/CaptureStateEvent.json", std::make_unique<GameEvent>()));
    engine::GameObject* object = engine::GameObject::CreateInactive("Gameplay", nullptr);
    auto* gameplay = object->AddComponent<Gameplaymanagernew>();
    gameplay->_gameStateEvent = gameEvent;
    object->SetActive(true);
    int completions = 0;
    // The event is static and outlives this test, and the listener refers to a local counter, so
    // the connection has to end with the scope.
    engine::ScopedConnection watch = Gameplaymanagernew::OnPlayerStateChange.Subscribe(
        [&completions](GameState state) { completions += state == GameState::LevelComplete ? 1 : 0; });

    // The ordinary base goes first, while the level has not been completed yet; after the last
    // base the state stays at LevelComplete.
    for (const bool isLastBase : {false, true}) {
        SCOPED_TRACE(isLastBase ? "last base" : "other base");
        CapturableZone* zone = MakeZone(nullptr, CapturableItemType::Main);
        zone->IsLastBase = isLastBase;
        EXPECT_EQ(zone->StageCompleteConditions(TeamType::Player), isLastBase);
        completions = 0;
        // Stopping game time shows that the delay counts real seconds: nothing after 1.9, one
        // event by 2.2, and no second one by 4.2.
        engine::Time::SetTimeScale(0.0f);

        zone->Captured(TeamType::Player);
        RunRealSeconds(1.9);
        EXPECT_EQ(completions, 0);
        RunRealSeconds(0.3);
        EXPECT_EQ(completions, isLastBase ? 1 : 0);
        RunRealSeconds(2.0);
        EXPECT_EQ(completions, isLastBase ? 1 : 0);
    }
    EXPECT_EQ(gameplay->GameState(), GameState::LevelComplete);
}

TEST_F(CapturableTest, CapturePlaysAHeavyImpactAndAHumanStaysWhereHeStands) {
    engine::GameObject* post = engine::GameObject::Create("Post");
    post->transform()->SetPosition({4.0f, 0.0f, 2.0f});
    engine::GameObject* soldier = MakeChild(post, "Defender");
    // The world position is (4, 0, 2) + (1, 0, 1) = (5, 0, 3) and has to survive the soldier being
    // taken off his post.
    soldier->transform()->SetLocalPosition({1.0f, 0.0f, 1.0f});
    auto* human = soldier->AddComponent<CapturableHuman>();
    int events = 0;
    human->OnCaptureEvent.AddListener([&events] { ++events; });
    Frames(1);
    EXPECT_TRUE(human->GetCanCapturable());

    human->Captured();

    EXPECT_EQ(events, 1);
    EXPECT_EQ(soldier->transform()->parent(), nullptr);
    EXPECT_FLOAT_EQ(soldier->transform()->position().x, 5.0f);
    EXPECT_FLOAT_EQ(soldier->transform()->position().z, 3.0f);
    EXPECT_EQ(haptics->played(), std::vector<HapticType>{HapticType::Heavy});
    human->SetOwner(TeamType::Player);
    EXPECT_EQ(human->GetOwner(), TeamType::Player);

    // A zone without a tile can be captured too; it plays the second impact in the list.
    CapturableZone* zone = MakeZone(nullptr, CapturableItemType::Small);
    EXPECT_FALSE(zone->HasMapTile());
    zone->Captured(TeamType::Player);
    EXPECT_EQ(haptics->played(), (std::vector<HapticType>{HapticType::Heavy, HapticType::Heavy}));

    // The capture never asks for these; they say so instead of doing something half-right.
    EXPECT_THROW(human->Captured(TeamType::Player), engine::NotImplementedError);
    // Humans are captured without a team argument and zones with one; the opposite overload throws
    // on both, as does SetOwner on a zone.
    EXPECT_THROW(zone->Captured(), engine::NotImplementedError);
    EXPECT_THROW(zone->SetOwner(TeamType::Player), engine::NotImplementedError);
}

TEST_F(CapturableTest, FlagFallsAndRisesAgainOrIsDestroyed) {
    engine::GameObject* set = engine::GameObject::Create("Set");
    set->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject* pole = MakeChild(set, "Flag");
    pole->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* flag = pole->AddComponent<Flag>();
    Zone::IZoneFlag& asZoneFlag = *flag;

    asZoneFlag.FallTheFlag(false);
    EXPECT_EQ(pole->transform()->parent(), nullptr);
    EXPECT_EQ(flag->_initialParent.get(), set);
    EXPECT_FLOAT_EQ(pole->transform()->position().x, 10.0f);
    // The fall has to end at 80 degrees about x within 65 frames, or 1.08 s.
    Frames(65);
    EXPECT_LT(
        engine::Quaternion::Angle(pole->transform()->localRotation(), engine::Quaternion::Euler(80, 0, 0)),
        0.5f);
    EXPECT_TRUE(pole->activeSelf());
    engine::Time::SetTimeScale(0.0f);
    // 1.08 s have passed already, so these 2 s go past the 3 s mark; game time stands still, so
    // the timer must run on real time.
    RunRealSeconds(2.0);
    EXPECT_FALSE(pole->activeSelf()) << "switched off 3 real seconds after the fall";

    engine::Time::SetTimeScale(1.0f);
    asZoneFlag.RaiseTheFlag();
    EXPECT_TRUE(pole->activeSelf());
    EXPECT_EQ(pole->transform()->parent(), set->transform());
    Frames(65);
    EXPECT_LT(engine::Quaternion::Angle(pole->transform()->localRotation(), engine::Quaternion::identity()),
              0.5f);

    // Raised before the switch-off was due: it stays up.
    asZoneFlag.FallTheFlag(false);
    // Half a second down, then raised: the 4 s that follow pass the old 3 s mark, so raising must
    // cancel the pending switch-off.
    Frames(30);
    asZoneFlag.RaiseTheFlag();
    Frames(240);
    EXPECT_TRUE(pole->activeSelf());
    EXPECT_EQ(pole->transform()->parent(), set->transform());

    // A Ref turns false once its object is destroyed, whereas the raw pole pointer would give no
    // sign of it. The two checks fall at 2.83 s and 3.17 s.
    const engine::Ref<engine::GameObject> alive = pole;
    asZoneFlag.FallTheFlag(true);
    Frames(170);
    EXPECT_TRUE(alive);
    Frames(20);
    EXPECT_FALSE(alive) << "a carried flag is destroyed once down";
}

class StarMedalControllerTest : public EconomyFixture {};

TEST_F(StarMedalControllerTest, MedalsComeOutOneByOneAndSettleAtTheirOwnScatteredPoints) {
    MakeEconomy();
    engine::GameObject* spawnerObject = engine::GameObject::Create("Wreck");
    spawnerObject->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    auto* spawner = spawnerObject->AddComponent<StarMedalController>();
    // The first medal is due after 1 s, then one per 0.05 s. The zero-count gold request must
    // leave the gold pool untouched.
    spawner->WaitForMedalSpawn = 1;
    spawner->RandomOffsetMultiplier = 2.0f;
    const std::size_t silverBefore = Stored("Silver");
    const std::size_t goldBefore = Stored("Gold");
    Zone::IZoneMedalSpawner& asSpawner = *spawner;

    asSpawner.SpawnMedals(MedalType::Silver, 3);
    asSpawner.SpawnMedals(MedalType::Gold, 0);
    std::vector<double> spawnTimes;
    std::vector<engine::Transform*> medals;
    constexpr double kStep = 0.01;
    for (double passed = kStep; passed < 1.5; passed += kStep) {
        engine::PlayerLoop::AdvanceAndRunFrame(kStep);
        engine::Transform* spawnerTransform = spawnerObject->transform();
        // New medals appear as children of the spawner, so the child count tells when one has come
        // out. Indexing by the list size works while the earlier medals are still attached during
        // this 1.5 s.
        while (static_cast<int>(medals.size()) < spawnerTransform->childCount()) {
            medals.push_back(spawnerTransform->GetChild(static_cast<int>(medals.size())));
            spawnTimes.push_back(passed);
        }
    }

    ASSERT_EQ(spawnTimes.size(), 3u);
    const double expected[] = {1.0, 1.05, 1.1};
    for (std::size_t i = 0; i < spawnTimes.size(); ++i) {
        // The 0.025 s of slack is half the spacing, so neighbouring medals cannot be confused.
        EXPECT_NEAR(spawnTimes[i], expected[i], 0.025) << "medal " << i;
    }
    EXPECT_EQ(Stored("Silver"), silverBefore - 3);
    EXPECT_EQ(Stored("Gold"), goldBefore) << "a count of 0 spawns nothing";

    Frames(180);
    for (engine::Transform* medal : medals) {
        EXPECT_EQ(medal->parent(), nullptr) << "the appear sequence lets it go once settled";
        const engine::Vector3 at = medal->position();
        // Measured on the ground plane from the spawner at x = 20; the multiplier of 2 bounds the
        // radius, with a little room for rounding.
        EXPECT_LE(std::hypot(at.x - 20.0f, at.z), 2.0f + 1e-4f);
        // Medals come to rest at one of two heights, 0 or 0.1.
        EXPECT_TRUE(std::abs(at.y) < 1e-4f || std::abs(at.y - 0.1f) < 1e-4f) << at.y;
    }
    EXPECT_NE(medals[0]->position(), medals[1]->position());
}

} // namespace
} // namespace game_tests
