/*
 * Plays the real game scene without a display and checks both its flow and its content. The flow
 * tests load the scene, tap buttons by their path under the Canvas, let frames pass and then look
 * at which panels show, which level is active and what was saved. The content tests walk all
 * levels and check that tiles have one owner, that zones can be reached on the navigation mesh and
 * that no two themes look alike. The saved level number ties the two together: loading the scene
 * opens the level it names, so a test can pick a level by saving its number first.
 */
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

#include "Assets/Game/Scripts/Area/MapTile.h"
#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/CapturableItemType.h"
#include "Assets/Game/Scripts/GameRegistration.h"
#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SaveLoad.h"
#include "Assets/Game/Scripts/ThemeManager.h"

#include "tests/game/ShippedContentFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// The shipped game scene, driven headless through its own interface.
class GameSceneTest : public game_tests::ShippedContentFixture {
protected:
    void Load() { LoadGameScene(); }

    // Finds inactive objects too, by a path from a root object.
    static engine::GameObject* At(const std::string& root, const std::string& path) {
        // Null comes back both for a missing root and for a path that leads nowhere below it, so
        // callers have one case to check.
        engine::GameObject* top = engine::GameObject::Find(root);
        if (top == nullptr) {
            return nullptr;
        }
        engine::Transform* found = top->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }

    // Uses activeInHierarchy, so a panel under a hidden parent does not count as showing. A path
    // that does not exist reads as not showing either.
    static bool Showing(const std::string& path) {
        engine::GameObject* object = At("Canvas", path);
        return object != nullptr && object->activeInHierarchy();
    }

    // Returns the zero-based child index, so level 1 is 0, and -1 if no level is active. The loop
    // goes on after the first match in order to catch a second active level.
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

    // Turns seconds into frames at 60 per second and drops a fraction of a frame: 1.0 gives 60 and
    // 0.99 gives 59.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0)); }

    // A failed ASSERT leaves this helper but not the test that called it. The path goes into the
    // message, since a line number here would not tell which tap failed.
    static void Tap(const std::string& path) {
        engine::GameObject* target = At("Canvas", path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(engine::EventSystem::Tap(*target)) << path << " did not take the tap";
        // One frame lets the scene react to the tap before the caller looks at it.
        Frames(1);
    }

    // Only lines at Error level fail the test; warnings may appear. The capture has to be created
    // before Load if errors from loading are to count.
    static void ExpectNoErrors(const testing_support::LogCapture& log) {
        for (const auto& line : log.lines()) {
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        }
    }
};

TEST_F(GameSceneTest, OpensOnTheMainMenuOfTheFirstLevel) {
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
    // Only the level being played is built; the others wait as empty placeholders.
    const engine::Transform* levels = engine::GameObject::Find("Levels")->transform();
    // Index 0 must be built and the others must still hold deferred content. This also guards
    // against a load that quietly builds the whole campaign.
    for (int i = 0; i < levels->childCount(); ++i) {
        EXPECT_EQ(levels->GetChild(i)->gameObject()->hasDeferredContent(), i != 0) << i;
    }
}

TEST_F(GameSceneTest, TapPlaysAndWinningShowsTheCompletionPanelAndSavesTheNextLevel) {
    testing_support::LogCapture log;
    Load();

    Tap("MainMenu/TapArea");
    EXPECT_FALSE(Showing("MainMenu"));
    ASSERT_TRUE(Showing("HUD"));
    EXPECT_EQ(At("Canvas", "HUD/Level/Text")->GetComponent<engine::Text>()->text(), "Level :1");

    ASSERT_NE(Gameplaymanagernew::Instance.get(), nullptr);
    // Declares the win directly instead of playing the level through, so the test covers what
    // follows a win and not the fighting.
    Gameplaymanagernew::Instance->StageComplete();
    Seconds(1.0);
    EXPECT_FALSE(Showing("LevelCompletePanel")) << "the panel waits before it shows";
    // Together with the first second this makes 4 s, or 240 frames, by which time the panel must
    // have replaced the HUD.
    Seconds(3.0);
    EXPECT_TRUE(Showing("LevelCompletePanel"));
    EXPECT_FALSE(Showing("HUD"));
    // The level number is kept in two places, the save data and the preferences, and both must
    // have moved from 1 to 2.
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

    // The button reloads the scene, so pointers taken before this tap must not be used after it.
    // The checks below look everything up again by name.
    Tap("LevelCompletePanel/Card/Button");
    Frames(2);
    EXPECT_TRUE(Showing("MainMenu"));
    EXPECT_FALSE(Showing("LevelCompletePanel"));
    // Index 1 is the second level, which the HUD then shows as number 2.
    EXPECT_EQ(ActiveLevel(), 1);

    Tap("MainMenu/TapArea");
    EXPECT_EQ(At("Canvas", "HUD/Level/Text")->GetComponent<engine::Text>()->text(), "Level :2");
    ExpectNoErrors(log);
}

TEST_F(GameSceneTest, TheCommandersDeathLosesTheLevelAndTheFailurePanelPlaysItAgain) {
    testing_support::LogCapture log;
    Load();
    Tap("MainMenu/TapArea");
    engine::GameObject* commander = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(commander, nullptr);
    // One hit large enough to kill the commander outright, so the result does not depend on how
    // the fight would have gone.
    commander->GetComponent<Assets::Game::Scripts::Capturable::Health>()->GetHit(10000.0f);
    Frames(1);
    EXPECT_EQ(Gameplaymanagernew::Instance->GameState(), GameState::LevelFail);
    Seconds(2.0);
    ASSERT_TRUE(Showing("LevelFailPanel"));

    Tap("LevelFailPanel/Card/Button");
    Frames(2);
    EXPECT_TRUE(Showing("MainMenu"));
    EXPECT_FALSE(Showing("LevelFailPanel"));
    EXPECT_EQ(ActiveLevel(), 0) << "the same level again";
    // Losing must leave the saved number at 1, which is why the reload opens the same level.
    EXPECT_EQ(SaveLoad::Fetch(SaveKeys::_level), 1);
    ExpectNoErrors(log);
}

} // namespace

namespace {

using Assets::Game::Scripts::Area::MapTile;
using Assets::Game::Scripts::Capturable::CapturableZone;
using Assets::Game::Scripts::Managers::TeamsManager;

// Climbs from the zone towards the root and returns the nearest tile, which may sit on the zone's
// own object. The result is null if no ancestor has one, and the caller treats that as a broken
// level.
const MapTile* TileOf(const CapturableZone& zone) {
    for (const engine::Transform* up = zone.transform(); up != nullptr; up = up->parent()) {
        if (const auto* tile = up->gameObject()->GetComponent<MapTile>()) {
            return tile;
        }
    }
    return nullptr;
}

// Every level is winnable: one last base, a main base of a team that plays from the start, and
// every tile and zone belongs to exactly one team.
TEST_F(GameSceneTest, EveryLevelHasOneLastBaseOfAnActiveTeamAndEveryTileOneTeam) {
    Load();
    engine::GameObject* levels = engine::GameObject::Find("Levels");
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(levels->transform()->childCount(), 12) << "the campaign";
    for (int i = 0; i < levels->transform()->childCount(); ++i) {
        engine::GameObject* level = levels->transform()->GetChild(i)->gameObject();
        SCOPED_TRACE(level->name());
        // Waiting levels are empty until first activated; built here, they stay switched off.
        level->BuildDeferredContent();
        // Checks that building the content did not switch the level on: still just the first one
        // is active.
        EXPECT_EQ(level->activeSelf(), i == 0);
        const auto* teams = level->GetComponent<TeamsManager>();
        ASSERT_NE(teams, nullptr);
        // owners counts how often a tile is listed over all teams, and activeAtStart notes whether
        // its team plays from the start.
        std::map<const MapTile*, int> owners;
        std::map<const MapTile*, bool> activeAtStart;
        for (const auto& team : teams->TeamsList) {
            for (const auto& tile : team.MapTiles) {
                ASSERT_TRUE(tile);
                ++owners[tile.get()];
                activeAtStart[tile.get()] = team.IsActive;
            }
        }
        for (const MapTile* tile : level->GetComponentsInChildren<MapTile>(true)) {
            // A tile that no team lists is missing from the map, and operator[] then adds it with
            // a count of 0, so it fails here just as one listed twice does. The search passes true
            // to include inactive objects, which the waiting levels are.
            EXPECT_EQ(owners[tile], 1) << tile->gameObject()->name();
        }
        int lastBases = 0;
        for (const CapturableZone* zone : level->GetComponentsInChildren<CapturableZone>(true)) {
            const MapTile* tile = TileOf(*zone);
            ASSERT_NE(tile, nullptr) << zone->gameObject()->name();
            EXPECT_EQ(owners[tile], 1) << zone->gameObject()->name();
            if (zone->IsLastBase) {
                ++lastBases;
                EXPECT_EQ(zone->Basetype, CapturableItemType::Main);
                EXPECT_TRUE(activeAtStart[tile]) << "the last base can be reached from the start";
            }
        }
        EXPECT_EQ(lastBases, 1);
    }
}

// The tool's validation floods its own grid; this asks each level's real navigation mesh, with
// every opponent activated (their tiles' blockers open), for a whole path from the commander to
// every zone and round its ring.
TEST_F(GameSceneTest, EveryZoneAndItsRingCanBeReachedOnTheNavigationMesh) {
    // This first load serves to count the levels; the loop then loads the scene again for each of
    // them.
    Load();
    const int levels = engine::GameObject::Find("Levels")->transform()->childCount();
    for (int n = 1; n <= levels; ++n) {
        // The saved number starts at 1 while the child index starts at 0, so saving 3 must open
        // child 2.
        SaveLoad::Save(SaveKeys::_level.Key, n);
        Load();
        ASSERT_EQ(ActiveLevel(), n - 1);
        // Looked up anew in each round, because Load has replaced the objects of the round before.
        engine::GameObject* level =
            engine::GameObject::Find("Levels")->transform()->GetChild(n - 1)->gameObject();
        SCOPED_TRACE(level->name());
        TeamsManager::Instance->ActivateTeam("Opponent2");
        TeamsManager::Instance->ActivateTeam("Opponent3");
        // 300 frames give the opponents' blockers time to open before paths are asked for.
        Seconds(5.0);
        const engine::Vector3 start = engine::GameObject::FindWithTag("Player")->transform()->position();
        for (const CapturableZone* zone : level->GetComponentsInChildren<CapturableZone>(true)) {
            const engine::Vector3 centre = zone->transform()->position();
            // The ring lies 1.5 units outside the zone's collider, so the points test the ground
            // around the zone as well as its centre.
            const float ring = zone->GetComponent<engine::SphereCollider>()->radius + 1.5f;
            std::vector<engine::Vector3> points{centre};
            for (int k = 0; k < 12; ++k) {
                // Twelve points, 30 degrees apart: k = 3 gives a quarter turn and the point
                // straight along z. With the centre that makes 13 targets per zone.
                const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / 12.0f;
                points.push_back(centre + engine::Vector3(ring * std::cos(a), 0.0f, ring * std::sin(a)));
            }
            for (const engine::Vector3& point : points) {
                // A target off the mesh is moved to the nearest polygon, so the path must also
                // end where it was asked to.
                engine::NavMeshPath path;
                const bool found = engine::NavMesh::CalculatePath(start, point, -1, path);
                // The order of the tests matters, as corners is read only once a complete path is
                // known to exist. The distance ignores height: an end 0.6 off in x and 0.4 in z is
                // 0.72 away and passes, while 0.6 and 0.5 give 0.78 and fail.
                const bool arrives =
                    found && path.status == engine::NavMeshPathStatus::PathComplete &&
                    std::hypot(path.corners.back().x - point.x, path.corners.back().z - point.z) < 0.75f;
                EXPECT_TRUE(arrives) << zone->gameObject()->name() << " at " << point.x << ", " << point.z;
            }
        }
    }
}

// The theme follows the level counter, so a theme per level gives each level its own light.
TEST_F(GameSceneTest, EveryLevelHasAThemeOfItsOwn) {
    Load();
    const int levels = engine::GameObject::Find("Levels")->transform()->childCount();
    ASSERT_NE(ThemeManager::Instance.get(), nullptr);
    const auto& themes = ThemeManager::Instance->_themeColor;
    // One theme per level. With fewer, some levels would have to share a look.
    ASSERT_EQ(static_cast<int>(themes.size()), levels);
    for (std::size_t i = 0; i < themes.size(); ++i) {
        // j stays below i, so each pair is compared once and no theme with itself; 12 themes make
        // 66 pairs. Two themes are alike only if both the light and the fog colour match.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(themes[i].lightColor.lightColor == themes[j].lightColor.lightColor &&
                         themes[i].lightColor.fogColor == themes[j].lightColor.fogColor)
                << "levels " << j + 1 << " and " << i + 1 << " look alike";
        }
    }
}

} // namespace
