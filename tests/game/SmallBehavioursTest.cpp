/*
 * Exercises seven small gameplay scripts one at a time, with no scene or content loaded. The
 * parabola check is a plain function call, while the other tests build a bare object, add the
 * script under test and set its public fields. Scripts that act over time are driven by stepping
 * the player loop by hand, so the elapsed time is a frame count and not the wall clock.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/PlayerLoop.h"

#include "Assets/Game/Scripts/ChildRename.h"
#include "Assets/Game/Scripts/DestroyTimer.h"
#include "Assets/Game/Scripts/LoadScene.h"
#include "Assets/Game/Scripts/ObjectDeleter.h"
#include "Assets/Game/Scripts/ObjectRotator.h"
#include "Assets/Game/Scripts/ParabolicTransition.h"
#include "Assets/Game/Scripts/PositionClamper.h"

#include "tests/game/GameFixture.h"

namespace {

using engine::Vector3;

TEST(ParabolicTransitionTest, ArcsFromStartToEnd) {
    struct Case {
        Vector3 start, end;
        float height, t;
        Vector3 expected;
    };
    // The height adds 4 * height * t * (1 - t) to the straight line between the ends. In the
    // fourth row y is 1.5 on the line plus 4 * 1 * 0.25 * 0.75 = 0.75, so 2.25.
    const Case cases[] = {
        {{0, 0, 0}, {4, 0, 8}, 2.0f, 0.0f, {0, 0, 0}},
        {{0, 0, 0}, {4, 0, 8}, 2.0f, 1.0f, {4, 0, 8}},
        {{0, 0, 0}, {4, 0, 8}, 2.0f, 0.5f, {2, 2, 4}},
        {{0, 1, 0}, {0, 3, 4}, 1.0f, 0.25f, {0, 2.25f, 1}},
        // Past the end: x and z stay at the end, the height follows the unclamped parabola.
        {{0, 0, 0}, {4, 0, 8}, 2.0f, 2.0f, {4, -16, 8}},
    };
    for (const Case& c : cases) {
        const Vector3 point = ParabolicTransition::Parabola(c.start, c.end, c.height, c.t);
        EXPECT_NEAR(point.x, c.expected.x, 1e-5f) << c.t;
        EXPECT_NEAR(point.y, c.expected.y, 1e-5f) << c.t;
        EXPECT_NEAR(point.z, c.expected.z, 1e-5f) << c.t;
    }
}

class SmallBehavioursTest : public game_tests::GameFixture {
protected:
    // One step is 1/60 s, so 60 calls make one second for the tests that count frames.
    static void Frame() { engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60); }
};

TEST_F(SmallBehavioursTest, ChildRenameNumbersChildrenWithAMinimumOfDigits) {
    struct Case {
        ChildRename::Zeros zeros;
        std::string third, tenth;
    };
    // Each mode sets a least width of one, two or three digits and never cuts a longer number,
    // which is why the tenth child reads "Level 10" in both of the first two rows.
    const Case cases[] = {{ChildRename::Zeros::Non_Zero, "Level 3", "Level 10"},
                          {ChildRename::Zeros::One_Zero, "Level 03", "Level 10"},
                          {ChildRename::Zeros::Two_Zero, "Level 003", "Level 010"}};
    engine::GameObject* parent = engine::GameObject::Create("levels");
    for (int i = 0; i < 10; ++i) {
        engine::GameObject::Create("child")->transform()->SetParent(parent->transform());
    }
    auto* rename = parent->AddComponent<ChildRename>();
    for (const Case& c : cases) {
        rename->zeros = c.zeros;
        rename->RenameAll();
        // Numbering starts at 1, so child index 2 carries number 3. Renaming the same children
        // again for each case also shows that old names do not leak into new ones.
        EXPECT_EQ(parent->transform()->GetChild(2)->gameObject()->name(), c.third);
        EXPECT_EQ(parent->transform()->GetChild(9)->gameObject()->name(), c.tenth);
    }
    rename->Name = "Stage_%d";
    rename->zeros = ChildRename::Zeros::Non_Zero;
    rename->RenameAll();
    EXPECT_EQ(parent->transform()->GetChild(4)->gameObject()->name(), "Stage_5");
}

TEST_F(SmallBehavioursTest, DestroyTimerRemovesItsObjectAfterOneSecond) {
    const engine::Ref<engine::GameObject> object(engine::GameObject::Create("timed"));
    object->AddComponent<DestroyTimer>();
    // 55 frames are about 0.92 s and the 10 further ones bring it to 1.08 s. The two checks
    // bracket the second, so rounding in the summed frame times cannot tip the result.
    for (int i = 0; i < 55; ++i) {
        Frame();
    }
    EXPECT_NE(object, nullptr);
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(object, nullptr);
}

TEST_F(SmallBehavioursTest, LoadSceneRequestsItsSceneFromABoundCall) {
    auto* loader = engine::GameObject::Create("loader")->AddComponent<LoadScene>();
    // The call goes through the registry by name, as bound content would make it, so renaming the
    // class or the method breaks this lookup.
    const engine::OperationInfo* operation =
        engine::TypeRegistry::Find("LoadScene")->FindOperation("LoadGivenScene");
    ASSERT_NE(operation, nullptr);
    operation->invoke(static_cast<engine::Object*>(loader), {});
    EXPECT_TRUE(engine::SceneManager::hasPendingLoad());
    engine::SceneManager::ResetAll(); // drop the request rather than load a scene that is not there
}

TEST_F(SmallBehavioursTest, ObjectDeleterChecksFromTenSecondsOn) {
    auto* deleter = engine::GameObject::Create("deleter")->AddComponent<ObjectDeleter>();
    Frame();
    // The pending call is looked up by method name, and one frame is enough for it to have been
    // scheduled.
    EXPECT_TRUE(deleter->IsInvoking("ObjectDeleteControl"));
}

TEST_F(SmallBehavioursTest, ObjectRotatorSpinsAboutItsOwnAxis) {
    engine::GameObject* object = engine::GameObject::Create("spinner");
    object->transform()->SetLocalEulerAngles(Vector3(0, 0, 90)); // own up now points along -x
    auto* rotator = object->AddComponent<ObjectRotator>();
    rotator->Speed = 90.0f;
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    // 60 frames at 90 degrees per second make a quarter turn. About the object's own up, forward
    // swings to world +y; about the world's up it would have stayed level, with y at 0.
    const Vector3 forward = object->transform()->forward();
    EXPECT_NEAR(forward.y, 1.0f, 1e-3f) << forward.x << " " << forward.z;
}

TEST_F(SmallBehavioursTest, PositionClamperKeepsWorldXInRange) {
    engine::GameObject* object = engine::GameObject::Create("clamped");
    auto* clamper = object->AddComponent<PositionClamper>();
    clamper->min = -2.0f;
    clamper->max = 3.0f;
    object->transform()->SetPosition(Vector3(7, 1, 2));
    Frame();
    EXPECT_EQ(object->transform()->position(), Vector3(3, 1, 2));
    // The second move goes below the minimum, so both bounds are covered, and y and z must come
    // through unchanged each time.
    object->transform()->SetPosition(Vector3(-9, 4, 5));
    Frame();
    EXPECT_EQ(object->transform()->position(), Vector3(-2, 4, 5));
}

} // namespace
