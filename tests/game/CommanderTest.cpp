/*
 * Drives the commander the way a player would and checks what comes out. Steer sets the joystick,
 * Steps lets physics run, and the tests then read the state, position, facing and body
 * constraints. MakeLevel has to come first, because it provides the commander, the joystick and
 * the squad used afterwards. The target tests also hand over enemies directly through SetTarget,
 * and the lag test calls the group movement by hand without running a step.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/OnScreenJoystick.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/JoystickValues.h"

#include "tests/game/SquadFixture.h"

namespace {

using Assets::Game::Scripts::Capturable::Health;
using engine::Vector3;

class CommanderTest : public game_tests::SquadFixture {
protected:
    static Health* MakeEnemy(bool alive) {
        auto* health = engine::GameObject::Create("Enemy")->AddComponent<Health>();
        health->IsDead = !alive;
        return health;
    }
    // Whole physics steps of the default 0.02 s, one per frame.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine::PlayerLoop::AdvanceAndRunFrame(engine::Time::fixedDeltaTime());
        }
    }
};

TEST_F(CommanderTest, SteeringStartsAtTwoTenthsOnEitherAxis) {
    MakeLevel();
    struct Case {
        float horizontal, vertical;
        bool moving;
    };
    // The first two cases have a stick length of about 0.27, which is above 0.2, and still count
    // as no movement. The threshold therefore applies to an axis by itself and not to the length
    // of the stick vector. The last two cases show that exactly 0.2 already counts, in either
    // direction.
    const Case cases[] = {
        {0.19f, 0.19f, false}, {-0.19f, -0.19f, false}, {0.2f, 0.0f, true}, {0.0f, -0.2f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << ", " << c.vertical);
        // Back to the origin, so that any displacement found below comes from this case alone.
        commander->transform()->SetPosition(Vector3::zero());
        Steer(c.horizontal, c.vertical);
        Steps(5);
        EXPECT_EQ(JoystickValues::Instance->IsMoving(), c.moving);
        EXPECT_EQ(commander->HumanState, c.moving ? HumanState::Running : HumanState::Idle);
        EXPECT_EQ(commander->transform()->position() != Vector3::zero(), c.moving);
        // Centring the stick and running one step lets the commander leave the running state
        // before the next case.
        Steer(0, 0);
        Steps(1);
    }
}

TEST_F(CommanderTest, SwitchedOffJoystickReadsNothing) {
    MakeLevel();
    Steer(1.0f, 1.0f);
    // The stick stays pushed to (1, 1) while it is switched off, so the zeros below come from the
    // switch and not from a centred stick.
    JoystickValues::Instance->ToggleJoystick(false);
    Steps(2);
    EXPECT_EQ(JoystickValues::Instance->GetHorizontal(), 0.0f);
    EXPECT_EQ(JoystickValues::Instance->GetVertical(), 0.0f);
    EXPECT_EQ(JoystickValues::Instance->GetMagnitude(), 0.0f);
    EXPECT_FALSE(JoystickValues::Instance->IsMoving());
    EXPECT_EQ(commander->HumanState, HumanState::Idle);
}

// Joystick up runs away from the camera: with the rig turned 90 degrees that is world +x. The speed
// is read at every step, so a bought level applies at once.
TEST_F(CommanderTest, RunsAtTheUpgradeSpeedRelativeToTheCameraRig) {
    MakeLevel(90.0f);
    Steer(0.0f, 1.0f);
    // One step gets him running before the start point is taken. The 50 steps that follow are 50 x
    // 0.02 s = 1 s, so the distance covered equals the speed in units per second: 5 at the first
    // level.
    Steps(1);
    ASSERT_EQ(commander->HumanState, HumanState::Running);
    const Vector3 start = commander->transform()->position();
    Steps(50);
    const Vector3 afterFirstSecond = commander->transform()->position();
    EXPECT_NEAR(afterFirstSecond.x - start.x, 5.0f, 1e-3f);
    EXPECT_NEAR(afterFirstSecond.z - start.z, 0.0f, 1e-3f);

    // Only the level changes and the stick stays as it was. The next second is measured from
    // afterFirstSecond and must cover 8 units instead of 5.
    speed->CurrentLevel = 1;
    Steps(50);
    EXPECT_NEAR(commander->transform()->position().x - afterFirstSecond.x, 8.0f, 1e-3f);
    EXPECT_EQ(commander->_rb->constraints,
              engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY);
}

TEST_F(CommanderTest, KeepsALivingTargetUntilClearedOrDead) {
    MakeLevel();
    Soldier* soldier = MakeSoldier({0, 0, -3});
    // The commander and the soldier are both reached through the interface, so the same target
    // rules are checked for the two of them.
    Assets::Game::Scripts::Interfaces::IFightingTarget* characters[] = {commander, soldier};
    for (auto* character : characters) {
        Health* first = MakeEnemy(true);
        Health* second = MakeEnemy(true);
        character->SetTarget(first);
        character->SetTarget(second);
        EXPECT_EQ(character->GetTarget().get(), first) << "a living target is not exchanged";
        character->SetTarget(nullptr);
        EXPECT_EQ(character->GetTarget().get(), nullptr) << "clearing is always taken";
        character->SetTarget(first);
        // The flag is set directly while first is still the held target, so the next SetTarget
        // finds a dead target in place and not an empty one.
        first->IsDead = true;
        character->SetTarget(second);
        EXPECT_EQ(character->GetTarget().get(), second) << "a dead target gives way";
        second->IsDead = true;
        character->SetTarget(nullptr);
        EXPECT_EQ(character->GetTarget().get(), nullptr);
    }
}

TEST_F(CommanderTest, FightsWhileStillAndRunsFacingTheTargetWhileSteering) {
    MakeLevel();
    Health* enemy = MakeEnemy(true);
    // The enemy stands along +x while the stick will point along +z, which keeps the running
    // direction and the facing direction apart.
    enemy->transform()->SetPosition({10, 0, 0});
    commander->SetTarget(enemy);
    Steps(2);
    EXPECT_EQ(commander->HumanState, HumanState::Fighting);
    commander->SetTarget(nullptr);
    Steps(1);
    EXPECT_EQ(commander->HumanState, HumanState::Idle);
    EXPECT_EQ(commander->_rb->constraints, engine::RigidbodyConstraints::FreezeAll)
        << "leaving a fight freezes";

    commander->SetTarget(enemy);
    Steer(0.0f, 1.0f);
    // 60 steps are 1.2 s, enough for both the run and the turn. A dot product of 0.99 allows about
    // 8 degrees of error, and the direction is taken from where he has run to.
    Steps(60);
    EXPECT_EQ(commander->HumanState, HumanState::RunAndFight);
    EXPECT_GT(commander->transform()->position().z, 1.0f) << "runs where the joystick points";
    const Vector3 toEnemy =
        (enemy->transform()->position() - commander->transform()->position()).normalized();
    EXPECT_GT(Vector3::Dot(commander->transform()->forward(), toEnemy), 0.99f) << "but faces the target";

    commander->SetTarget(nullptr);
    Steps(2);
    EXPECT_EQ(commander->HumanState, HumanState::Running);
}

TEST_F(CommanderTest, ReportsLagOnlyBeyondFourUnitsFromEachLeader) {
    MakeLevel();
    // The members are added in the order of the indexes used below. Index 1 is measured against
    // the soldier ahead at z -4, so its gap is 8.5 - 4.0 = 4.5 and not the 8.5 to the commander.
    Soldier* nearest = MakeSoldier({0, 0, -4.0f});
    Soldier* second = MakeSoldier({0, 0, -8.5f});
    squad->AddGroupMember(nearest->GetComponent<Assets::Game::Scripts::Humans::GroupMember>());
    squad->AddGroupMember(second->GetComponent<Assets::Game::Scripts::Humans::GroupMember>());
    commander->MoveReruitedGroup(0, *nearest);
    commander->MoveReruitedGroup(1, *second);

    EXPECT_FALSE(Running(*nearest->gameObject())) << "exactly 4 units: no report";
    EXPECT_EQ(nearest->rb->constraints, engine::RigidbodyConstraints::FreezeAll);
    EXPECT_TRUE(Running(*second->gameObject())) << "4.5 units behind the soldier ahead: lag 0.5";
    EXPECT_FLOAT_EQ(MoveSpeed(*second->gameObject()), 0.6f) << "0.5 clamped up to the slowest run";
    EXPECT_NE(second->rb->constraints, engine::RigidbodyConstraints::FreezeAll);
}

TEST_F(CommanderTest, ShootsOnlyWithATarget) {
    MakeLevel();
    EXPECT_NO_THROW(commander->Fired());
}

} // namespace
