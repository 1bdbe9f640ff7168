/*
 * Checks the two line effects that follow the squad: a rope drawn through the chain, and an
 * outline that flashes when a touch closes a ring. SquadFixture builds the level, OnLineChild adds
 * the component under test, and frames are then stepped so it can update its LineRenderer. The
 * tests read the resulting positions, width and enabled state.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Humans/CaptureController.h"
#include "Assets/Game/Scripts/Humans/Player/CaptureRingHighlight.h"
#include "Assets/Game/Scripts/Humans/Player/SquadChainLine.h"

#include "tests/game/SquadFixture.h"

namespace {

using Assets::Game::Scripts::Humans::CaptureController;
using Assets::Game::Scripts::Humans::Player::CaptureRingHighlight;
using Assets::Game::Scripts::Humans::Player::SquadChainLine;
using engine::GameObject;
using engine::Vector3;

class ChainFeedback : public game_tests::SquadFixture {
protected:
    // The object stays inactive until its line is assigned, so the component already has its
    // renderer when it is activated. With a null parent the object stands at the scene root.
    template <class T> T* OnLineChild(const char* name, engine::Transform* parent) {
        GameObject* object = GameObject::CreateInactive(name, nullptr);
        object->transform()->SetParent(parent, false);
        auto* line = object->AddComponent<engine::LineRenderer>();
        T* component = object->AddComponent<T>();
        component->line = line;
        object->SetActive(true);
        return component;
    }
};

TEST_F(ChainFeedback, TheRopeRunsFromTheCommanderThroughEverySoldierInChainOrder) {
    MakeLevel(0.0f, {}, 3);
    auto* rope = OnLineChild<SquadChainLine>("ChainLine", commander->transform());
    Frames(1);
    const std::vector<Vector3>& points = rope->line->positions();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[0].x, commander->transform()->position().x);
    EXPECT_FLOAT_EQ(points[0].z, commander->transform()->position().z);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(points[i + 1].z, Member(i)->transform()->position().z) << "soldier " << i;
    }
    for (const Vector3& point : points) {
        EXPECT_FLOAT_EQ(point.y, SquadChainLine::kHeight) << "on the ground, under the feet";
    }

    // A fallen soldier leaves the chain and the rope.
    Member(1)->Die();
    // Four points become three: the commander and the two soldiers still alive.
    Frames(2);
    EXPECT_EQ(rope->line->positions().size(), 3u);
}

// Without soldiers the commander would be the rope's only point, so the line is expected to stay
// empty.
TEST_F(ChainFeedback, ARopeNeedsASoldier) {
    MakeLevel();
    auto* rope = OnLineChild<SquadChainLine>("ChainLine", commander->transform());
    Frames(1);
    EXPECT_TRUE(rope->line->positions().empty());
}

TEST_F(ChainFeedback, AClosedRingFlashesItsOutlineBrieflyAndATouchOfNeighboursDoesNot) {
    MakeLevel(0.0f, {}, 6);
    auto* flash = OnLineChild<CaptureRingHighlight>("RingHighlight", nullptr);
    EXPECT_FALSE(flash->line->enabled());
    auto* capture = commander->gameObject()->AddComponent<CaptureController>();
    capture->groupControllerBase = squad;
    capture->radius = 1.0f;
    // The commander's own member, in no squad list, as his template has it.
    auto* commanderMember = commander->GetComponent<Assets::Game::Scripts::Humans::GroupMember>();
    if (commanderMember == nullptr) {
        commanderMember = commander->gameObject()->AddComponent<Assets::Game::Scripts::Humans::GroupMember>();
    }

    struct Case {
        std::size_t first;
        std::size_t second;
        std::size_t corners; // 0: no flash
    };
    // The corner count is the difference of the indices, and a flash needs at least three.
    // Soldiers 2 and 4 give two corners and no flash, 1 and 4 give three, 0 and 5 give five.
    const Case cases[] = {{3, 4, 0}, {2, 4, 0}, {1, 4, 3}, {0, 5, 5}};
    for (const Case& c : cases) {
        capture->CaptureControl(squad->groupMembers[c.first].get(), squad->groupMembers[c.second].get());
        // No frame runs between the touch and this check, so the flash has to start within
        // CaptureControl itself.
        EXPECT_EQ(flash->isShowing(), c.corners > 0) << c.first << "-" << c.second;
        if (c.corners > 0) {
            EXPECT_EQ(flash->line->positions().size(), c.corners);
            EXPECT_TRUE(flash->line->enabled());
            // Looping joins the last corner to the first, so the outline closes without repeating
            // a point.
            EXPECT_TRUE(flash->line->loop());
        }
        Frames(60); // a second: longer than the flash
        EXPECT_FALSE(flash->isShowing());
        EXPECT_FALSE(flash->line->enabled());
    }
    // The commander touching the 4th soldier rings the first three.
    capture->CaptureControl(commanderMember, squad->groupMembers[3].get());
    EXPECT_EQ(flash->line->positions().size(), 3u);
    Frames(18); // halfway: narrower than at first
    // Both bounds matter: the line has to have begun shrinking from its full width without having
    // reached zero.
    EXPECT_LT(flash->line->widthMultiplier(), flash->width);
    EXPECT_GT(flash->line->widthMultiplier(), 0.0f);
}

} // namespace
