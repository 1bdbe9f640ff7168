/*
 * Loads the three level templates from the content folder and checks what they are made of,
 * without running a frame. One test covers the navigation mesh and the patrol groups, the other
 * the capturable zones with the soldiers on both sides and the bases behind them. SetUp registers
 * the component types first, so that the loader can build what the templates name. Most checks
 * follow references between objects, because a template can load without errors and still point to
 * the wrong place.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTypes.h"

#include "Assets/Game/Scripts/Area/LevelNavMesh.h"
#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/GameRegistration.h"
#include "Assets/Game/Scripts/Humans/Enemy/BaseArea/EnemyBaseAreaFightingController.h"
#include "Assets/Game/Scripts/Humans/Enemy/EnemyManCollision.h"
#include "Assets/Game/Scripts/Humans/Enemy/GroupControllerEnemy.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolCommanderController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedController.h"
#include "Assets/Game/Scripts/Humans/Player/BaseArea/PlayerBaseAreaFightingController.h"
#include "Assets/Game/Scripts/Zone/EnemyBase/EnemyBaseController.h"
#include "Assets/Game/Scripts/Zone/PlayerBase/PlayerBaseController.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"

#include "tests/game/GameFixture.h"

namespace game_tests {
namespace {

using namespace Assets::Game::Scripts;

// The shipped levels, as loaded templates: what each brings to fight the player with.
class LevelForcesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimTypes();
        engine::RegisterRenderTypes();
        engine::RegisterUiTypes();
        RegisterGameTypes();
        // Level gives its paths relative to this root, so it has to be set before the first load.
        engine::AssetDatabase::SetContentRoot(LL_CONTENT_ROOT);
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so no level is judged without
        // its physics settings.
        ASSERT_TRUE(engine::Physics::LoadSettings(
            std::string(LL_CONTENT_ROOT) + "/ProjectSettings/Physics.json", error))
            << error;
    }

    // Level(2) loads Level2.json. Load errors are recorded as a non-fatal failure that prints the
    // first one, and the pointer is returned even when it is null, so callers assert on it before
    // use.
    static engine::GameObject* Level(int n) {
        std::vector<engine::LoadError> errors;
        engine::GameObject* level = engine::AssetDatabase::LoadPrefab(
            "Assets/Game/Prefabs/Levels/Level" + std::to_string(n) + ".json", errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().ToString());
        return level;
    }
};

TEST_F(LevelForcesTest, EveryLevelBuildsItsMeshAndHasAPatrolOfFourForEachOpponent) {
    for (int n = 1; n <= 3; ++n) {
        // Earlier levels are not removed before the next one loads; the searches start at the
        // level's own root, so their contents do not mix.
        engine::GameObject* level = Level(n);
        ASSERT_NE(level, nullptr);
        EXPECT_NE(level->GetComponent<Area::LevelNavMesh>(), nullptr) << n;
        const auto groups = level->GetComponentsInChildren<Humans::Enemy::GroupControllerEnemy>(true);
        // Fatal, unlike most checks here: a wrong count ends the whole test, and the later levels
        // are not looked at.
        ASSERT_EQ(groups.size(), 3u) << "level " << n;
        for (const auto* group : groups) {
            const auto* commander =
                group->GetComponentInChildren<Humans::Enemy::Patrol::EnemyPatrolCommanderController>(true);
            ASSERT_NE(commander, nullptr);
            // The commander must refer to the group it stands in; a link copied from another group
            // would fail here.
            EXPECT_EQ(commander->_enemyPackPatrolTransform.get(), group->transform());
            // Three recruited members and the commander make the patrol of four.
            EXPECT_EQ(group->groupMembers.size(), 3u);
            for (const auto& member : group->groupMembers) {
                EXPECT_NE(member->GetComponent<Humans::Enemy::Patrol::EnemyPatrolRecruitedController>(),
                          nullptr);
                EXPECT_NE(member->GetComponent<Humans::Enemy::EnemyManCollision>(), nullptr);
            }
        }
    }
}

TEST_F(LevelForcesTest, EveryPostHasARealDefenderAndEveryMainBaseSuppliesItsOutposts) {
    for (int n = 1; n <= 3; ++n) {
        engine::GameObject* level = Level(n);
        ASSERT_NE(level, nullptr);
        for (const auto* zone : level->GetComponentsInChildren<Capturable::CapturableZone>(true)) {
            // The zone leads through its controller to a holder with two lists of soldiers, one
            // for the opponent and one for the player.
            const auto& sides = *zone->ZoneController->ZoneEngagementItemsController;
            // An empty list would let the loop below pass without checking anything, so it ends
            // the test.
            ASSERT_FALSE(sides.OpponentEngagementItems->EngagementItems.empty())
                << zone->gameObject()->name();
            for (const auto& soldier : sides.OpponentEngagementItems->EngagementItems) {
                EXPECT_NE(soldier->GetComponent<Humans::Enemy::BaseArea::EnemyBaseAreaFightingController>(),
                          nullptr);
            }
            // The player's list may be empty, in which case this loop has nothing to check and the
            // size comparison below expects zero.
            for (const auto& soldier : sides.PlayerEngagementItems->EngagementItems) {
                EXPECT_NE(soldier->GetComponent<Humans::Player::BaseArea::PlayerBaseAreaFightingController>(),
                          nullptr);
            }
            // The player's base controller is looked up on the very object that holds the list,
            // while the opponent's supplier may also sit on a child of its holder.
            const auto* playerBase =
                sides.PlayerEngagementItems->GetComponent<Zone::PlayerBase::PlayerBaseController>();
            ASSERT_NE(playerBase, nullptr);
            // Only the counts are compared, not whether both lists name the same soldiers.
            EXPECT_EQ(playerBase->SpawnedSoldiers.size(),
                      sides.PlayerEngagementItems->EngagementItems.size());
            const auto* supplier =
                sides.OpponentEngagementItems->GetComponentInChildren<Zone::EnemyBase::EnemyBaseController>(
                    true);
            // A main base must have a supplier that points back to this zone and has a soldier
            // template to spawn from. In a zone of another type, finding a supplier is the
            // failure.
            if (zone->Basetype == CapturableItemType::Main) {
                ASSERT_NE(supplier, nullptr) << zone->gameObject()->name();
                EXPECT_EQ(supplier->_capturableZone.get(), zone);
                EXPECT_TRUE(supplier->SoldierTemplate);
            } else {
                EXPECT_EQ(supplier, nullptr) << "outposts are supplied, not suppliers";
            }
        }
    }
}

} // namespace
} // namespace game_tests
