/*
 * Checks how the squad keeps its members: the list itself, the chain in which each soldier follows
 * the one ahead, and the place where a new soldier appears. Each test builds a level, gets
 * soldiers by saving, buying or making them, and then compares the follow links by physics body.
 * The list changes as soon as a soldier dies, but the links are repaired later, so tests run
 * frames between a death and the checks on the chain.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Humans/GroupMember.h"

#include "tests/game/SquadFixture.h"

namespace {

using Assets::Game::Scripts::Humans::GroupMember;
using engine::Vector3;

class SquadTest : public game_tests::SquadFixture {
protected:
    void Buy(int count) {
        // Members are bought one after another, since each one's place and link depend on those
        // before it.
        for (int i = 0; i < count; ++i) {
            squad->SpawnMember(squad->transform(), false);
        }
    }
    engine::Rigidbody* BodyOf(Soldier* soldier) const { return soldier->GetComponent<engine::Rigidbody>(); }
};

// Compares axis by axis with a small tolerance. A failure is reported inside this helper, so the
// printed values are the clue to the calling line.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SquadTest, AddingTwiceKeepsOneEntryAndDeletingAStrangerChangesNothing) {
    MakeLevel();
    auto* member = MakeSoldier({})->GetComponent<GroupMember>();
    auto* stranger = MakeSoldier({})->GetComponent<GroupMember>();
    squad->AddGroupMember(member);
    squad->AddGroupMember(member);
    // The stranger was never added, so the count must stay at 1; the group reference and the
    // recruit counter are checked to catch a double add as well.
    squad->DeleteGroupMember(stranger);
    ASSERT_EQ(squad->GetGroupMemberCount(), 1);
    EXPECT_EQ(member->AttachedGroup.get(), squad->transform());
    EXPECT_EQ(squad->recruitedMemberCount, 1);
}

TEST_F(SquadTest, RestoresTheBoughtSquadSizeAsAChainBehindTheCommander) {
    MakeLevel(0.0f, {}, 3);
    ASSERT_EQ(squad->GetGroupMemberCount(), 3);
    EXPECT_EQ(Member(0)->followingRb.get(), commander->_rb.get());
    EXPECT_EQ(Member(1)->followingRb.get(), BodyOf(Member(0)));
    EXPECT_EQ(Member(2)->followingRb.get(), BodyOf(Member(1)));
    for (std::size_t i = 0; i < 3; ++i) {
        // Spacing is 3 units along -z, so the three stand at z = -3, -6 and -9.
        ExpectNear(Member(i)->transform()->position(), {0, 0, -3.0f * static_cast<float>(i + 1)});
    }
}

TEST_F(SquadTest, ReLinksAroundTheSecondOfFourOneFrameAfterItDies) {
    MakeLevel();
    Buy(4);
    // The pointers are taken before the death because indices shift: afterwards member 1 would be
    // the former third soldier.
    Soldier* soldiers[] = {Member(0), Member(1), Member(2), Member(3)};
    Frames(1);

    soldiers[1]->Die();
    EXPECT_EQ(squad->GetGroupMemberCount(), 3) << "the list drops it at once";
    EXPECT_EQ(soldiers[2]->followingRb.get(), BodyOf(soldiers[1])) << "the chain re-links a frame later";
    EXPECT_EQ(soldiers[1]->transform()->parent(), nullptr);

    // After these frames the third soldier follows the first, the fourth still follows the third,
    // and the dead one has let go of its group.
    Frames(2);
    EXPECT_EQ(soldiers[0]->followingRb.get(), commander->_rb.get());
    EXPECT_EQ(soldiers[2]->followingRb.get(), BodyOf(soldiers[0]));
    EXPECT_EQ(soldiers[3]->followingRb.get(), BodyOf(soldiers[2]));
    EXPECT_EQ(soldiers[1]->GetComponent<GroupMember>()->AttachedGroup.get(), nullptr);
}

// The followers' parent sits away from the origin, so local and world places differ: the new
// soldier must still land 3 units behind where the dead one lies.
TEST_F(SquadTest, SoldierBoughtAfterTheLastDiedSpawnsBehindTheBody) {
    MakeLevel(0.0f, {10, 0, 0});
    Buy(1);
    // The commander is at the origin and the parent at x = 10, so mixing local and world places up
    // would show as an x that is off by 10.
    ExpectNear(Member(0)->transform()->position(), {0, 0, -3}); // behind the commander
    Buy(1);
    Soldier* last = Member(1);
    Frames(1);
    // The last soldier is moved out of line before dying. The next one must appear at x = 4 and z
    // = -7 - 3 = -10, which no spot in the original line would give.
    last->transform()->SetPosition({4, 0, -7});
    last->Die();
    Frames(2);

    Buy(1);
    ASSERT_EQ(squad->GetGroupMemberCount(), 2);
    ExpectNear(Member(1)->transform()->position(), {4, 0, -10});
    EXPECT_EQ(Member(1)->followingRb.get(), BodyOf(Member(0))) << "it follows the last living soldier";
}

} // namespace
