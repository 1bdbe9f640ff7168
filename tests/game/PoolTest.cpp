/*
 * Tests a pool that finds its copies by tag and keeps them in one list, handed out or not. A copy
 * is free only while it is inactive and a child of the pool, so Get reserves nothing: the caller
 * takes a copy by moving it away and switching it on, and gives it back by undoing both. When no
 * copy is free, a kind marked as expandable makes another.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Managers/Pool.h"

#include "tests/game/CombatFixture.h"

namespace {

class PoolTest : public game_tests::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        sparks = Template("Sparks", "SparkHit");
        smoke = Template("Smoke", "SmokeHit");
    }

    static engine::GameObject* Template(const char* name, const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetTag(tag);
        return object;
    }

    Pool* MakePool(std::vector<PoolItem> kinds) {
        pool = engine::GameObject::Create("TagPool")->AddComponent<Pool>();
        // The kinds have to be in place before the frame runs, because the copies are made from
        // them then.
        pool->items = std::move(kinds);
        Frames(1);
        return pool;
    }

    // What a user of the pool does with a copy: takes it out from under the pool and switches it on.
    static void TakeAway(engine::GameObject* copy) {
        copy->transform()->SetParent(nullptr);
        copy->SetActive(true);
    }

    engine::GameObject* sparks = nullptr;
    engine::GameObject* smoke = nullptr;
    Pool* pool = nullptr;
};

TEST_F(PoolTest, StartMakesInactiveChildrenOfEachKind) {
    MakePool({{sparks, 2, false}, {smoke, 3, false}});
    ASSERT_EQ(pool->pooledItems.size(), 5u);
    EXPECT_EQ(pool->transform()->childCount(), 5u);
    for (const auto& copy : pool->pooledItems) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), pool->transform());
    }
    // Copies lie kind after kind: entries 0 and 1 are sparks, 2 to 4 are smoke.
    EXPECT_EQ(pool->pooledItems[0]->tag(), "SparkHit");
    EXPECT_EQ(pool->pooledItems[4]->tag(), "SmokeHit");
}

TEST_F(PoolTest, HandsOutFreeCopiesInOrderUntilTheyComeBackUnderThePool) {
    MakePool({{sparks, 2, false}, {smoke, 1, false}});
    engine::GameObject* first = pool->Get("SparkHit");
    ASSERT_EQ(first, pool->pooledItems[0].get());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->Get("SparkHit"), first); // nothing took it yet

    TakeAway(first);
    engine::GameObject* second = pool->Get("SparkHit");
    ASSERT_EQ(second, pool->pooledItems[1].get());
    TakeAway(second);
    EXPECT_EQ(pool->Get("SparkHit"), nullptr);
    EXPECT_EQ(pool->Get("SmokeHit"), pool->pooledItems[2].get());

    // Only the parent is restored at first, which is not enough. The opposite half, an inactive
    // copy that is still elsewhere, is covered by the next test.
    first->transform()->SetParent(pool->transform());
    EXPECT_EQ(pool->Get("SparkHit"), nullptr) << "still switched on";
    first->SetActive(false);
    EXPECT_EQ(pool->Get("SparkHit"), first);
}

TEST_F(PoolTest, AnInactiveCopyOutsideThePoolIsNotFree) {
    MakePool({{sparks, 1, false}});
    engine::GameObject* copy = pool->Get("SparkHit");
    copy->transform()->SetParent(nullptr);
    EXPECT_EQ(pool->Get("SparkHit"), nullptr);
}

TEST_F(PoolTest, WhenEmptyOnlyAnExpandableKindMakesOneMoreAtTheSceneRoot) {
    // Two kinds share SparkHit, and only the second may expand. It starts with no copies, so the
    // extra one must come from its template, MoreSparks, although the first kind has the same tag.
    MakePool({{sparks, 1, false}, {Template("MoreSparks", "SparkHit"), 0, true}, {smoke, 0, false}});
    TakeAway(pool->Get("SparkHit"));
    const size_t made = pool->pooledItems.size();

    EXPECT_EQ(pool->Get("SmokeHit"), nullptr);
    EXPECT_EQ(pool->Get("NoSuchTag"), nullptr);
    EXPECT_EQ(pool->pooledItems.size(), made);

    engine::GameObject* extra = pool->Get("SparkHit");
    ASSERT_NE(extra, nullptr);
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_EQ(extra->transform()->parent(), nullptr);
    EXPECT_EQ(extra->tag(), "SparkHit");
    EXPECT_NE(extra->name().find("MoreSparks"), std::string::npos);
    ASSERT_EQ(pool->pooledItems.size(), made + 1);
    EXPECT_EQ(pool->pooledItems.back().get(), extra);
    // Made at the root, it is not free until someone puts it under the pool.
    EXPECT_NE(pool->Get("SparkHit"), extra);
}

TEST_F(PoolTest, InstanceFindsTheScenePoolOnce) {
    // Clearing the static reference forces a new lookup. A lookup that finds nothing must not
    // stick: the answer is null before the pool exists and the new pool afterwards.
    Pool::instance = nullptr;
    EXPECT_EQ(Pool::Instance(), nullptr);
    MakePool({});
    EXPECT_EQ(Pool::Instance(), pool);
    EXPECT_EQ(Pool::instance.get(), pool);
}

} // namespace
