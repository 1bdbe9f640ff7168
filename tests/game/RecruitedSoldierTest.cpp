/*
 * Runs recruited soldiers behind the commander and checks when they close up, which path they
 * take, how lag sets their animation and that death ends the chase. The leader's position is set
 * directly, and the soldier reacts in frames as long as one fixed time step. Each test builds the
 * level first, and the follow helper needs the commander to exist.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"

#include "tests/game/SquadFixture.h"

namespace {

using engine::Vector3;

class RecruitedSoldierTest : public game_tests::SquadFixture {
protected:
    Soldier* FollowingCommanderFrom(float distance) {
        Soldier* soldier = MakeSoldier({0, 0, -distance});
        soldier->SetFollowingBody(commander->_rb.get());
        return soldier;
    }
    static void Step() { engine::PlayerLoop::AdvanceAndRunFrame(engine::Time::fixedDeltaTime()); }
};

TEST_F(RecruitedSoldierTest, ClosesUpOnlyBeyondFourAndAHalfUnits) {
    MakeLevel();
    // A gap of 4.5 still counts as close enough and leaves the soldier frozen in place; a tenth
    // more makes him move.
    Soldier* standing = FollowingCommanderFrom(4.5f);
    Soldier* closing = FollowingCommanderFrom(4.6f);
    Step();
    Step();
    EXPECT_FLOAT_EQ(standing->transform()->position().z, -4.5f);
    EXPECT_FALSE(Running(*standing->gameObject()));
    EXPECT_EQ(standing->rb->constraints, engine::RigidbodyConstraints::FreezeAll);
    EXPECT_GT(closing->transform()->position().z, -4.6f);
}

TEST_F(RecruitedSoldierTest, FollowsTheLeadersTurnInsteadOfCuttingTheCorner) {
    MakeLevel();
    Soldier* soldier = FollowingCommanderFrom(4.5f);
    engine::Transform& leader = *commander->transform();
    // The commander runs 6 units ahead, then turns right and runs 6 more.
    for (int i = 1; i <= 24; ++i) {
        leader.SetPosition(i <= 12 ? Vector3(0, 0, 0.5f * static_cast<float>(i))
                                   : Vector3(0.5f * static_cast<float>(i - 12), 0, 6));
        Step();
    }
    // The leader now stands at (6, 0, 6), and the soldier gets 200 steps to run out the rest.
    // Going 4.5 back along the last leg gives x = 6 - 4.5 = 1.5; a straight chase would leave him
    // short of z = 6.
    for (int i = 0; i < 200; ++i) {
        Step();
    }
    const Vector3 at = soldier->transform()->position();
    // 4.5 units back along his path lies (1.5, 0, 6): the soldier waits on the line he ran.
    EXPECT_NEAR(at.z, 6.0f, 0.05f) << at.x << ", " << at.z;
    EXPECT_GT(at.x, 1.3f);
    EXPECT_LT(at.x, 1.8f);
}

TEST_F(RecruitedSoldierTest, LagReportDrivesTheRun) {
    MakeLevel();
    Soldier* soldier = MakeSoldier({});
    struct Case {
        float lag;
        bool running;
        float moveSpeed;
    };
    // Running starts between 0.08 and 0.09. The speeds agree with the lag held between 0.6 and 1:
    // 0.09 is raised to 0.6, 0.8 passes unchanged, 3 is cut to 1.
    const Case cases[] = {{0.08f, false, 0.6f}, {0.09f, true, 0.6f}, {0.8f, true, 0.8f}, {3.0f, true, 1.0f}};
    for (const Case& c : cases) {
        soldier->Moving(Vector3::zero(), c.lag);
        EXPECT_EQ(Running(*soldier->gameObject()), c.running) << c.lag;
        EXPECT_FLOAT_EQ(MoveSpeed(*soldier->gameObject()), c.moveSpeed) << c.lag;
    }
}

TEST_F(RecruitedSoldierTest, DeadSoldierNoLongerFollows) {
    MakeLevel();
    // Ten units lie well beyond the limit of 4.5, so a living soldier would keep moving in the
    // steps after Die.
    Soldier* soldier = FollowingCommanderFrom(10.0f);
    Step();
    soldier->Die();
    const Vector3 where = soldier->transform()->position();
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_EQ(soldier->transform()->position(), where);
    EXPECT_THROW(soldier->MoveWithNavmesh({}), engine::NotImplementedError);
}

} // namespace
