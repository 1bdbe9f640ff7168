/*
 * Checks the counters that tell whether something computed from a transform is out of date.
 * worldVersion belongs to one transform and must change when it or anything above it moves;
 * hierarchyVersion is shared and must change when the ancestors of a watched transform may have
 * changed. The tests remember a value, make a change and compare for inequality only, so the
 * counters may advance by any amount.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class TransformVersions : public testing_support::EngineFixture {
protected:
    // root > middle > leaf
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Root")->transform();
        middle = GameObject::Create("Middle")->transform();
        leaf = GameObject::Create("Leaf")->transform();
        // Passing false keeps the default local values, so the chain has no rotation or scaling
        // and a world position is the sum of the local ones.
        middle->SetParent(root, false);
        leaf->SetParent(middle, false);
    }
    Transform* root = nullptr;
    Transform* middle = nullptr;
    Transform* leaf = nullptr;
};

// Changes that stop their walk early must still move the version of everything they move.
TEST_F(TransformVersions, EveryChangeAboveAReadTransformMovesItsVersion) {
    struct Case {
        const char* name;
        bool readRootFirst; // the root is up to date (or still dirty) when the second change comes
    };
    for (const Case c : {Case{"root read", true}, Case{"root still dirty", false}}) {
        const uint64_t seen = leaf->worldVersion();
        root->SetLocalPosition({1.0f, 0.0f, 0.0f});
        if (c.readRootFirst) {
            (void)root->position();
        }
        EXPECT_NE(leaf->worldVersion(), seen) << c.name;
        // Read between the two rounds of changes, so the next comparison covers only what follows.
        const uint64_t second = leaf->worldVersion();
        root->SetLocalPosition({2.0f, 0.0f, 0.0f});
        // This second change comes with no read after the root's, when the leaf may already be
        // marked as out of date. Both offsets must still arrive: (2, 0, 0) + (0, 3, 0) = (2, 3,
        // 0).
        middle->SetLocalPosition({0.0f, 3.0f, 0.0f});
        EXPECT_NE(leaf->worldVersion(), second) << c.name;
        EXPECT_EQ(leaf->position(), Vector3(2.0f, 3.0f, 0.0f)) << c.name;
        // Puts both offsets back so that the second case starts from the same placement and its
        // moves are real changes again.
        root->SetLocalPosition(Vector3::zero());
        middle->SetLocalPosition(Vector3::zero());
    }
}

TEST_F(TransformVersions, AVersionStaysWhileNothingAboveMoves) {
    const uint64_t seen = leaf->worldVersion();
    (void)root->position();
    leaf->SetLocalPosition({0.0f, 1.0f, 0.0f});
    const uint64_t moved = leaf->worldVersion();
    EXPECT_NE(moved, seen);
    // A repeated read returns the same number, so asking for a version does not advance it.
    EXPECT_EQ(leaf->worldVersion(), moved);
    EXPECT_EQ(middle->worldVersion(), middle->worldVersion());
}

TEST_F(TransformVersions, ReparentingUnderAMovedParentMovesTheWholeSubtree) {
    Transform* other = GameObject::Create("Other")->transform();
    other->SetLocalPosition({5.0f, 0.0f, 0.0f});
    const uint64_t seen = leaf->worldVersion();
    // The new parent was moved before the leaf's version was read, so the reparenting alone has to
    // change that version, two levels further down.
    middle->SetParent(other, false);
    EXPECT_NE(leaf->worldVersion(), seen);
    EXPECT_EQ(leaf->position(), Vector3(5.0f, 0.0f, 0.0f));
}

// The hierarchy version guards answers cached about watched transforms (animated bones): every
// move that can change who is above one of them moves it, other moves leave it.
TEST_F(TransformVersions, TheHierarchyVersionMovesForWatchedTransformsOnly) {
    Transform* holder = GameObject::Create("Holder")->transform();
    Transform* shot = GameObject::Create("Shot")->transform();
    // Runs one change and reports whether the shared counter differs afterwards. The changes build
    // on each other, so the order of the expectations below matters.
    const auto moves = [](const auto& change) {
        const uint64_t before = Transform::hierarchyVersion();
        change();
        return Transform::hierarchyVersion() != before;
    };
    EXPECT_FALSE(moves([&] { shot->SetParent(holder); })) << "nothing watched: nobody can have asked";
    EXPECT_FALSE(moves([&] { shot->gameObject()->DestroyImmediate(); }));
    // From here on the leaf is watched, and the transforms above it, now or later, count as well.
    leaf->WatchHierarchy();
    EXPECT_TRUE(moves([&] { leaf->SetParent(holder); })) << "the watched one itself";
    EXPECT_TRUE(moves([&] { holder->SetParent(root); })) << "a new ancestor of a watched one";
    // The leaf has already left this branch, yet the move still counts. Such an extra change costs
    // a cached answer at most a recomputation, while a missed one would leave it wrong.
    EXPECT_TRUE(moves([&] { middle->SetParent(nullptr); })) << "a former ancestor stays watched";
    Transform* spare = GameObject::Create("Spare")->transform();
    // The root does have a watched transform below it, but what decides is the transform being
    // moved, and nothing watched was ever under this one.
    EXPECT_FALSE(moves([&] { spare->SetParent(root); })) << "a sibling branch without watched ones";
    EXPECT_TRUE(moves([&] { leaf->gameObject()->DestroyImmediate(); }));
}

} // namespace
