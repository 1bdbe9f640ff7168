/*
 * Drives a pool of soldier copies through filling, taking, returning and refilling, and reads the
 * pool's own list to see what is left. The fixture registers one template under one key, so the
 * front list holds the stock. Each test starts from ten stored copies; a take removes one entry
 * and switches it on, and a return switches it off and puts it back under the pool.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/ObjectPooling.h"

#include "tests/game/CombatFixture.h"

namespace {

using Assets::Game::Scripts::Managers::ObjectPooling;

class ObjectPoolingTest : public game_tests::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        soldier = engine::GameObject::Create("Soldier");
        pool = MakePool({{"RecruitPlayerSoldier", soldier}}, 10, 10);
    }
    size_t Stored() const { return pool->poolLists.front().poolList.size(); }

    engine::GameObject* soldier = nullptr;
    ObjectPooling* pool = nullptr;
};

TEST_F(ObjectPoolingTest, StartFillsInactiveChildrenNamedLikeTheTemplate) {
    ASSERT_EQ(Stored(), 10u);
    EXPECT_EQ(ObjectPooling::Instance.get(), pool);
    for (const auto& copy : pool->poolLists.front().poolList) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), pool->transform());
        EXPECT_EQ(copy->name(), "Soldier");
    }
}

TEST_F(ObjectPoolingTest, RefillsOnlyWhenFourOrFewerAreLeft) {
    // Ten copies count down to 4; the next take finds four left, so ten more are added and one
    // leaves: 4 + 10 - 1 = 13. With 5 left no refill happens, which is why 4 itself appears in the
    // row.
    const size_t leftAfter[] = {9, 8, 7, 6, 5, 4, 13, 12};
    for (size_t expected : leftAfter) {
        engine::GameObject* taken = pool->GetObjectFromPool("RecruitPlayerSoldier");
        ASSERT_NE(taken, nullptr);
        EXPECT_TRUE(taken->activeSelf());
        EXPECT_EQ(Stored(), expected);
    }
}

TEST_F(ObjectPoolingTest, ReturnedLastIsHandedOutFirstAndKeepsItsPlace) {
    engine::GameObject* taken = pool->GetObjectFromPool("RecruitPlayerSoldier");
    taken->transform()->SetParent(nullptr);
    taken->transform()->SetPosition({3, 4, 5});
    pool->SendObjectToPool(taken, "RecruitPlayerSoldier");
    EXPECT_FALSE(taken->activeSelf());
    EXPECT_EQ(taken->transform()->parent(), pool->transform());
    EXPECT_EQ(taken->transform()->position(), engine::Vector3(3, 4, 5));

    EXPECT_EQ(pool->GetObjectFromPool("RecruitPlayerSoldier"), taken);
}

TEST_F(ObjectPoolingTest, UnknownKeysTakeAndStoreNothing) {
    const size_t before = pool->transform()->childCount();
    // Keys are case-sensitive: the lower-case spelling finds no list, and the unchanged child
    // count shows that no copy was made for it either.
    EXPECT_EQ(pool->GetObjectFromPool("recruitplayersoldier"), nullptr);
    EXPECT_EQ(pool->transform()->childCount(), before);

    engine::GameObject* stray = engine::GameObject::Create("Stray");
    pool->SendObjectToPool(stray, "Money");
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_EQ(stray->transform()->parent(), nullptr);
}

TEST_F(ObjectPoolingTest, ASecondReturnOfTheSameObjectIsIgnored) {
    engine::GameObject* taken = pool->GetObjectFromPool("RecruitPlayerSoldier");
    pool->SendObjectToPool(taken, "RecruitPlayerSoldier");
    pool->SendObjectToPool(taken, "RecruitPlayerSoldier");
    // 9 + 1 = 10; a second entry would make 11 and let two callers receive the same soldier.
    EXPECT_EQ(Stored(), 10u);
    EXPECT_EQ(pool->GetObjectFromPool("RecruitPlayerSoldier"), taken);
    EXPECT_NE(pool->GetObjectFromPool("RecruitPlayerSoldier"), taken);
}

TEST_F(ObjectPoolingTest, CopiesDestroyedInThePoolAreSkipped) {
    // Destroys the objects without erasing list entries, so the take begins with dead references
    // and must still end with a live copy.
    for (auto& copy : pool->poolLists.front().poolList) {
        copy->DestroyImmediate();
    }
    engine::GameObject* taken = pool->GetObjectFromPool("RecruitPlayerSoldier");
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->activeSelf());
}

} // namespace
