/*
 * Checks how patrol enemies sense opponents, wander, follow orders, fight and die. Helpers build
 * sensors, commanders and recruits on the enemy layer; the tests step time with Advance and then
 * read states, agents and recorded calls. Move orders from commanders collect in the fixture's
 * orders list, and offered targets collect in an OfferLog. Advance turns seconds into 60 frames
 * each, rounded, so 0.05 s is 3 frames and 0.1 s is 6. The rules for choosing targets and wander
 * offsets are called directly, without running frames.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Vector2.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Humans/Enemy/EnemyManCollision.h"
#include "Assets/Game/Scripts/Humans/Enemy/GroupControllerEnemy.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolCommanderController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedController.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/EnemyPatrolRecruitedFighting.h"
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/PatrolDestinations.h"
#include "Assets/Game/Scripts/Humans/Enemy/Smart/EnemySmartCommanderMovement.h"
#include "Assets/Game/Scripts/Humans/GroupMember.h"
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"
#include "Assets/Game/Scripts/Managers/LayerTagManager.h"

#include "tests/game/EnemyFixture.h"

namespace game_tests {
namespace {

using namespace Assets::Game::Scripts::Humans;
using Assets::Game::Scripts::Capturable::Health;
using Enemy::EnemyManCollision;
using Enemy::GroupControllerEnemy;
using Enemy::Patrol::EnemyPatrolCommanderController;
using Enemy::Patrol::EnemyPatrolRecruitedController;
using Enemy::Patrol::EnemyPatrolRecruitedFighting;
namespace Destinations = Enemy::Patrol::PatrolDestinations;

int EnemyLayer() {
    return Assets::Game::Scripts::Managers::LayerTagManager::Instance().EnemyLayerIndex();
}

// Records every target it is offered.
class OfferLog : public engine::Behaviour, public Assets::Game::Scripts::Interfaces::IFightingTarget {
public:
    // A null entry counts as an offer too: it is how the senses report that there is nobody to
    // fight.
    std::vector<Health*> offers;

    void SetTarget(engine::Ref<Health> target) override { offers.push_back(target.get()); }
    // Gives the latest offer, or null before the first one, so calling back() on an empty list is
    // avoided.
    engine::Ref<Health> GetTarget() override { return offers.empty() ? nullptr : offers.back(); }
};

// Reads a trigger through GetBool, so it is true while the trigger is set; a test that wants to
// see a new firing has to reset it first.
bool Triggered(const engine::GameObject& character, const char* parameter) {
    return character.GetComponentInChildren<engine::Animator>()->GetBool(parameter);
}

class EnemyPatrolTest : public EnemyFixture {
protected:
    // A sensing enemy at the origin whose offers are logged.
    OfferLog* MakeSenses() {
        engine::GameObject* body = MakeCharacter("Sensor", {}, EnemyLayer());
        // The log is attached before the senses, so a target receiver is already on the body when
        // they are added.
        auto* log = body->AddComponent<OfferLog>();
        auto* senses = body->AddComponent<EnemyManCollision>();
        senses->EnemyLayerMask = engine::LayerMask::Of(
            Assets::Game::Scripts::Managers::LayerTagManager::Instance().PlayerLayerIndex());
        // The tests place opponents on either side of this limit: 1 and 2 units away are inside, 9
        // is outside.
        senses->_fightingDistance = 5.0f;
        return log;
    }

    // The commander gets no senses here, so it patrols undisturbed unless a test adds
    // EnemyManCollision itself.
    EnemyPatrolCommanderController* MakePatrolCommander(engine::Vector3 position) {
        centre = engine::GameObject::Create("PatrolCentre");
        // The patrol centre shares the commander's start position, so ordered points can be
        // compared with the wander limits around that spot.
        centre->transform()->SetPosition(position);
        engine::GameObject* body = MakeCharacter("PatrolCommander", position, EnemyLayer());
        auto* commander = body->AddComponent<EnemyPatrolCommanderController>();
        commander->_minMovementRadius = 2;
        commander->_maxMovementRadius = 10;
        commander->_enemyPackPatrolTransform = centre->transform();
        commander->_modelTransform = body->transform()->GetChild(0);
        commander->playerAnimatorController = body->GetComponentInChildren<PlayerAnimatorController>();
        // The listener writes into this fixture, so the fixture has to be alive whenever the event
        // fires.
        commander->CommanderMovingEvent.AddListener([this](engine::Vector3 point, float wait) {
            orders.push_back({point, wait});
        });
        return commander;
    }

    EnemyPatrolRecruitedController* MakeRecruit(engine::Vector3 position) {
        engine::GameObject* body = MakeCharacter("Recruit", position, EnemyLayer());
        // Group calls take the GroupMember, not the controller, so a recruit needs one before it
        // can join a group.
        body->AddComponent<GroupMember>();
        auto* recruit = body->AddComponent<EnemyPatrolRecruitedController>();
        recruit->_modelTransform = body->transform()->GetChild(0);
        recruit->playerAnimatorController = body->GetComponentInChildren<PlayerAnimatorController>();
        return recruit;
    }

    // One CommanderMovingEvent call: where the group should go and how many seconds it is given.
    struct Order {
        engine::Vector3 point;
        float wait;
    };
    // GoogleTest makes a new fixture object for each test, so this list starts empty every time.
    std::vector<Order> orders;
    engine::GameObject* centre = nullptr;
};

TEST_F(EnemyPatrolTest, SensingOffersNothingAloneAndTheOnlyLivingOpponentOtherwise) {
    OfferLog* log = MakeSenses();
    Advance(0.1);
    // Without this check the loop below would pass on an empty log and prove nothing about null
    // offers.
    ASSERT_FALSE(log->offers.empty());
    for (Health* offer : log->offers) {
        EXPECT_EQ(offer, nullptr);
    }

    // At distance 1 this opponent is well within the range of 5, so only its death can rule it
    // out; the next one is alive but 9 units away.
    engine::GameObject* dead = MakeOpponent("Dead", {1.0f, 0.0f, 0.0f});
    dead->GetComponent<Health>()->GetHit(1000.0f);
    engine::GameObject* far = MakeOpponent("Far", {9.0f, 0.0f, 0.0f});
    Advance(0.1);
    EXPECT_EQ(log->offers.back(), nullptr) << "a dead opponent and one out of range are never chosen";

    // Two units away and alive, this is the one opponent that passes both tests, so the latest
    // offer must be its Health.
    engine::GameObject* near = MakeOpponent("Near", {-2.0f, 0.0f, 0.0f});
    Advance(0.1);
    EXPECT_EQ(log->offers.back(), near->GetComponent<Health>());
    (void)far;

    // This kills the sensing body itself. The log is cleared after the hit, so whatever it holds
    // later was offered by a dead enemy.
    log->GetComponent<Health>()->GetHit(1000.0f);
    log->offers.clear();
    Advance(0.1);
    EXPECT_TRUE(log->offers.empty()) << "the fallen sense nothing";
}

// The overlap's order decides, so the rule is checked on lists in a known order.
TEST_F(EnemyPatrolTest, OfTwoOpponentsTheCommanderIsTakenWhenFoundFirstElseTheSecondOne) {
    engine::GameObject* commander = MakeOpponent("Commander", {1.0f, 0.0f, 0.0f}, true);
    engine::GameObject* soldierA = MakeOpponent("SoldierA", {2.0f, 0.0f, 0.0f});
    engine::GameObject* soldierB = MakeOpponent("SoldierB", {3.0f, 0.0f, 0.0f});
    auto collider = [](engine::GameObject* body) { return body->GetComponent<engine::Collider>(); };
    auto health = [](engine::GameObject* body) { return body->GetComponent<Health>(); };

    // Nobody in range is a normal case and gives null, not an error.
    EXPECT_EQ(EnemyManCollision::ChooseTarget({}), nullptr);
    EXPECT_EQ(EnemyManCollision::ChooseTarget({collider(soldierA)}), health(soldierA));
    EXPECT_EQ(EnemyManCollision::ChooseTarget({collider(commander), collider(soldierA)}), health(commander));
    // Here the commander wins from second place; the next check shows that an ordinary soldier in
    // second place wins as well.
    EXPECT_EQ(EnemyManCollision::ChooseTarget({collider(soldierA), collider(commander)}), health(commander));
    // Neither is a commander, so the list order alone decides and the later entry is taken.
    EXPECT_EQ(EnemyManCollision::ChooseTarget({collider(soldierA), collider(soldierB)}), health(soldierB));
}

TEST_F(EnemyPatrolTest, WanderOffsetsUseTheIntegerHalfOfTheRadiiClampedToMinusMinAndMax) {
    // The unit vector's y component feeds the z offset, since wandering happens on the ground
    // plane.
    struct Case {
        int min, max;
        engine::Vector2 unit;
        float x, z;
    };
    // With radii 2 and 10 the half is (2 + 10) / 2 = 6: a component of 1 gives 6, while -1 gives
    // -6 and is raised to -2, and -0.5 gives -3, also raised to -2. With 3 and 4 integer division
    // makes 7 / 2 = 3, not 3.5, so 1 gives 3 and -0.5 gives -1.5, which is within the limits and
    // stays.
    const Case cases[] = {
        {2, 10, {1.0f, 0.0f}, 6.0f, 0.0f},  {2, 10, {-1.0f, 0.0f}, -2.0f, 0.0f},
        {2, 10, {0.0f, 1.0f}, 0.0f, 6.0f},  {2, 10, {-0.5f, -0.5f}, -2.0f, -2.0f},
        {3, 4, {1.0f, 0.0f}, 3.0f, 0.0f},   {3, 4, {-1.0f, 0.0f}, -3.0f, 0.0f},
        {3, 4, {0.0f, -0.5f}, 0.0f, -1.5f},
    };
    for (const Case& c : cases) {
        const engine::Vector3 offset = Destinations::WanderOffset(c.unit, c.min, c.max);
        EXPECT_FLOAT_EQ(offset.x, c.x) << c.min << "/" << c.max;
        EXPECT_FLOAT_EQ(offset.z, c.z) << c.min << "/" << c.max;
        EXPECT_EQ(offset.y, 0.0f);
    }
    // The second component is scaled by ten, -0.3 to -3, while 0.9 ends at 5 instead of 9, which
    // shows the upper cap.
    const engine::Vector3 spread = Destinations::RecruitOffset({0.9f, -0.3f});
    EXPECT_FLOAT_EQ(spread.x, 5.0f);
    EXPECT_FLOAT_EQ(spread.z, -3.0f);
}

TEST_F(EnemyPatrolTest, APatrolWithoutOpponentsNotifiesItsGroupEveryFiveSeconds) {
    EnemyPatrolCommanderController* commander = MakePatrolCommander({0.0f, 0.0f, 0.0f});
    Advance(16.0);
    // Orders 5 s apart fit three times into 16 s only if the first comes after a full wait; one at
    // the very start would make a fourth at 15 s.
    ASSERT_EQ(orders.size(), 3u);
    for (const Order& order : orders) {
        EXPECT_FLOAT_EQ(order.wait, 5.0f);
        // With radii 2 and 10 around the origin each axis runs from -2 (the clamp) to 6 (the
        // integer half); the extra 0.01 allows for rounding.
        EXPECT_GE(order.point.x, -2.01f);
        EXPECT_LE(order.point.x, 6.01f);
        EXPECT_GE(order.point.z, -2.01f);
        EXPECT_LE(order.point.z, 6.01f);
    }
    EXPECT_TRUE(commander->IsInState(HumanState::Running));
}

TEST_F(EnemyPatrolTest, AnOpponentInRangeStopsTheCommanderWhoFacesAndFiresAtIt) {
    EnemyPatrolCommanderController* commander = MakePatrolCommander({0.0f, 0.0f, 0.0f});
    // Senses are added here because MakePatrolCommander leaves them out; the commander itself
    // receives the targets they find.
    auto* senses = commander->gameObject()->AddComponent<EnemyManCollision>();
    senses->EnemyLayerMask = engine::LayerMask::Of(
        Assets::Game::Scripts::Managers::LayerTagManager::Instance().PlayerLayerIndex());
    senses->_fightingDistance = 6.0f;
    // A second without opponents shows that having senses doesn't interrupt the patrol, so the
    // later change comes from the opponent.
    Advance(1.0);
    EXPECT_TRUE(commander->IsInState(HumanState::Running));

    // Straight ahead on z and 4 units away, inside the sensing distance of 6.
    engine::GameObject* opponent = MakeOpponent("Opponent", {0.0f, 0.0f, 4.0f});
    Advance(0.05);
    EXPECT_TRUE(commander->IsInState(HumanState::Fighting));
    EXPECT_EQ(commander->GetTarget().get(), opponent->GetComponent<Health>());
    EXPECT_TRUE(commander->_agent->isStopped());
    Advance(1.0);
    const engine::Vector3 facing = commander->transform()->forward();
    // A dot product above 0.95 means the commander faces within about 18 degrees of the opponent,
    // so it need not have finished turning exactly.
    EXPECT_GT(engine::Vector3::Dot(facing, engine::Vector3(0.0f, 0.0f, 1.0f)), 0.95f);
    EXPECT_TRUE(Triggered(*commander->gameObject(), "FiringTrigger"));

    // The target is killed, not removed, so the commander has to notice the death, drop the target
    // and resume running.
    opponent->GetComponent<Health>()->GetHit(1000.0f);
    Advance(0.1);
    EXPECT_EQ(commander->GetTarget().get(), nullptr);
    EXPECT_TRUE(commander->IsInState(HumanState::Running));
}

TEST_F(EnemyPatrolTest, RecruitsPickTheirOwnSpotsNearTheDestinationAndWalkOnlyDuringTheWindow) {
    auto* group = engine::GameObject::Create("Patrol")->AddComponent<GroupControllerEnemy>();
    EnemyPatrolRecruitedController* first = MakeRecruit({-3.0f, 0.0f, 0.0f});
    EnemyPatrolRecruitedController* second = MakeRecruit({3.0f, 0.0f, 0.0f});
    group->AddGroupMember(first->GetComponent<GroupMember>());
    group->AddGroupMember(second->GetComponent<GroupMember>());
    // Lets the recruits start before the group orders them, so their own start-up can't overwrite
    // the order.
    Advance(0.1);

    const engine::Vector3 destination(10.0f, 0.0f, 10.0f);
    // The checks in the loop follow without a frame, so the order has to reach each member's
    // fields during this call.
    group->MoveAllRecruitedMembers(destination, 5.0f);
    for (EnemyPatrolRecruitedController* recruit : {first, second}) {
        EXPECT_FLOAT_EQ(recruit->waitForPatrol, 5.0f);
        EXPECT_EQ(recruit->timer, 0.0f);
        // The limit holds per axis, so the spots lie in a square of 5 units each way around the
        // destination; a corner is about 7.07 away.
        EXPECT_LE(std::abs(recruit->_targetPoint.x - destination.x), 5.01f);
        EXPECT_LE(std::abs(recruit->_targetPoint.z - destination.z), 5.01f);
    }
    EXPECT_NE(first->_targetPoint, second->_targetPoint) << "each picks a spot of its own";

    Advance(0.05);
    EXPECT_LE(engine::Vector3::Distance(first->_agent->destination(), first->_targetPoint), 0.3f)
        << "sent within the next physics step";
    // The timer restarts at 0 with the order, so 6 more seconds carry it past the 5 s window.
    Advance(6.0);
    EXPECT_GE(first->timer, 5.0f);
    EXPECT_FALSE(first->_canMove) << "after the window it stays where it arrived";
    const engine::Vector3 arrived = first->transform()->position();
    first->_targetPoint = {-10.0f, 0.0f, -10.0f}; // not ordered: the window is closed
    Advance(2.0);
    // The changed target point alone must not start a walk; having no path shows that the agent
    // was never sent to it.
    EXPECT_FALSE(first->_agent->hasPath());
    EXPECT_LE(engine::Vector3::Distance(first->transform()->position(), arrived), 0.5f);
}

TEST_F(EnemyPatrolTest, ARecruitFightsWhileItHasATargetAndWalksOnWhenItIsDropped) {
    EnemyPatrolRecruitedController* recruit = MakeRecruit({});
    engine::GameObject* opponent = MakeOpponent("Opponent", {0.0f, 0.0f, 3.0f});
    Advance(0.05);
    // The recruit has no senses in this test, so nothing replaces or clears the target set by
    // hand.
    recruit->SetTarget(opponent->GetComponent<Health>());
    Advance(0.05);
    EXPECT_TRUE(recruit->IsInState(HumanState::Fighting));
    EXPECT_TRUE(recruit->_agent->isStopped());
    recruit->SetTarget(nullptr);
    // A single frame has to be enough to leave the fight and release the agent.
    Advance(1.0 / 60.0);
    EXPECT_TRUE(recruit->IsInState(HumanState::Running));
    EXPECT_FALSE(recruit->_agent->isStopped());
}

TEST_F(EnemyPatrolTest, TheFightingHalfFiresAtEveryOfferButKeepsALivingTarget) {
    engine::GameObject* body = MakeCharacter("Recruit", {}, EnemyLayer());
    auto* fighting = body->AddComponent<EnemyPatrolRecruitedFighting>();
    fighting->playerAnimatorController = body->GetComponentInChildren<PlayerAnimatorController>();
    engine::GameObject* first = MakeOpponent("First", {0.0f, 0.0f, 3.0f});
    engine::GameObject* second = MakeOpponent("Second", {3.0f, 0.0f, 0.0f});
    Advance(0.05);
    fighting->SetTarget(first->GetComponent<Health>());
    // Clears the shot fired for the first offer; otherwise the check below would pass even if the
    // second offer fired nothing.
    body->GetComponentInChildren<engine::Animator>()->ResetTrigger("FiringTrigger");
    fighting->SetTarget(second->GetComponent<Health>());
    EXPECT_TRUE(Triggered(*body, "FiringTrigger"));
    // The second offer triggers a shot but doesn't take over, because the first target is still
    // alive.
    EXPECT_EQ(fighting->GetTarget().get(), first->GetComponent<Health>());
    // Once the held target is dead the same offer is accepted. No frame runs in between, so
    // SetTarget itself has to see the death.
    first->GetComponent<Health>()->GetHit(1000.0f);
    fighting->SetTarget(second->GetComponent<Health>());
    EXPECT_EQ(fighting->GetTarget().get(), second->GetComponent<Health>());
}

TEST_F(EnemyPatrolTest, ASmartCommanderTellsItsGroupEveryFiveSeconds) {
    centre = engine::GameObject::Create("Centre");
    engine::GameObject* body = MakeCharacter("Smart", {}, EnemyLayer());
    auto* smart = body->AddComponent<Enemy::Smart::EnemySmartCommanderMovement>();
    smart->playerAnimatorController = body->GetComponentInChildren<PlayerAnimatorController>();
    smart->_minMovementRadius = 2;
    smart->_maxMovementRadius = 10;
    smart->_enemyPackPatrolTransform = centre->transform();
    smart->CommanderMovingEvent.AddListener([this](engine::Vector3 point, float wait) {
        orders.push_back({point, wait});
    });
    Advance(16.0);
    // Three waits of 5 s fit into 16 s; unlike the ordinary commander's exact count, one extra
    // order is accepted here.
    EXPECT_GE(orders.size(), 3u);
    EXPECT_LE(orders.size(), 4u) << "several physics steps of one frame may each pick";
}

TEST_F(EnemyPatrolTest, AnEnemyGroupForgetsOnlyItsOwnMembersAndKeepsItsCount) {
    auto* group = engine::GameObject::Create("Patrol")->AddComponent<GroupControllerEnemy>();
    EnemyPatrolRecruitedController* member = MakeRecruit({});
    EnemyPatrolRecruitedController* stranger = MakeRecruit({2.0f, 0.0f, 0.0f});
    group->AddGroupMember(member->GetComponent<GroupMember>());
    // Saved before any removal, because recruitedMemberCount must stay the same while
    // GetGroupMemberCount falls from 1 to 0.
    const std::int32_t count = group->recruitedMemberCount;
    // The stranger never joined, so removing it must leave the real member in the group.
    group->DeleteGroupMember(stranger->GetComponent<GroupMember>());
    EXPECT_EQ(group->GetGroupMemberCount(), 1);
    group->DeleteGroupMember(member->GetComponent<GroupMember>());
    EXPECT_EQ(group->GetGroupMemberCount(), 0);
    // Removal works on both sides: the group drops the member and the member loses its link to the
    // group.
    EXPECT_FALSE(member->GetComponent<GroupMember>()->AttachedGroup);
    EXPECT_EQ(group->recruitedMemberCount, count);
}

TEST_F(EnemyPatrolTest, ADeadPatrolSoldierStopsAndItsBodySinksTenSecondsLater) {
    EnemyPatrolRecruitedController* recruit = MakeRecruit({});
    Advance(0.1);
    const float standing = recruit->transform()->position().y;
    // State, agent and collider are checked before the next frame, so Die has to change all three
    // at once and not on a later update.
    recruit->Die();
    EXPECT_TRUE(recruit->IsInState(HumanState::Die));
    EXPECT_FALSE(recruit->_agent->enabled());
    EXPECT_FALSE(recruit->GetComponent<engine::Collider>()->enabled());
    // Half a second before the ten are up, the body must still be at its old height.
    Advance(9.5);
    EXPECT_NEAR(recruit->transform()->position().y, standing, 0.01f);
    // The total is now 11.5 s after death, which leaves 1.5 s past the delay for the body to end
    // exactly 1 unit lower.
    Advance(2.0);
    EXPECT_NEAR(recruit->transform()->position().y, standing - 1.0f, 0.01f);
}

} // namespace
} // namespace game_tests
