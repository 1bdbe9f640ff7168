/*
 * Runs tweens through simulated frames and checks the values, callbacks and handles they leave
 * behind. A test starts tweens with the static functions of Tween or Tweens, steps the player loop
 * with Run, in frames of 0.125 s unless told otherwise, and then compares. The suite names are
 * aliases of one fixture, so they share its setup and differ just in how the results are grouped.
 * Callbacks capture test locals by reference, so those locals must outlive the frames that fire
 * them.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

using TransformTweens = tween_tests::TweenFixture;
using TweenControl = tween_tests::TweenFixture;
using TweenTime = tween_tests::TweenFixture;
using TweenSafety = tween_tests::TweenFixture;
using ElementTweens = tween_tests::TweenFixture;

// The child starts at world (10, 0, 0) because it sits at its parent's origin, so halfway to (0,
// 4, 0) it is at (5, 2, 0). At the end its local x is 0 - 10 = -10. The other child moves in local
// space and so keeps the parent's 10 in its world x.
TEST_F(TransformTweens, MoveIsInWorldSpaceAndLocalMoveInTheParents) {
    Transform* parent = MakeTransform("Parent");
    parent->SetPosition({10.0f, 0.0f, 0.0f});
    Transform* child = MakeTransform("Child");
    child->SetParent(parent, false);
    Transform* other = MakeTransform("Other");
    other->SetParent(parent, false);

    Tween::Move(child, {0.0f, 4.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Tween::LocalMove(other, {0.0f, 0.0f, 2.0f}, 1.0f).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_EQ(child->position(), Vector3(5.0f, 2.0f, 0.0f));
    EXPECT_EQ(other->localPosition(), Vector3(0.0f, 0.0f, 1.0f));
    Run(0.5);
    EXPECT_EQ(child->localPosition(), Vector3(-10.0f, 4.0f, 0.0f));
    EXPECT_EQ(other->position(), Vector3(10.0f, 0.0f, 2.0f));
}

// No ease is set here. Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, where a linear ease
// would give 0.5.
TEST_F(TransformTweens, DefaultEaseIsOutQuad) {
    Transform* t = MakeTransform();
    Tween::LocalMoveX(t, 1.0f, 1.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.75f);
}

// The Y tween ends at 0.5 s while X runs on to 1 s. If the X tween wrote back a whole position
// remembered from its start, y would fall from 15 to 0 again; the untouched z of 3 guards the
// third axis.
TEST_F(TransformTweens, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
    Transform* t = MakeTransform();
    t->SetLocalPosition({0.0f, 0.0f, 3.0f});
    Tween::LocalMoveY(t, 15.0f, 0.5f);
    Tween::LocalMoveX(t, 2.0f, 1.0f);
    Transform* world = MakeTransform("World");
    Tween::MoveZ(world, -4.0f, 0.25f);
    Run(1.0);
    EXPECT_EQ(t->localPosition(), Vector3(2.0f, 15.0f, 3.0f));
    EXPECT_EQ(world->position(), Vector3(0.0f, 0.0f, -4.0f));
}

// From 350 to 10 degrees is 20 degrees through zero, so the halfway pose is the identity; the long
// way round would be at 180. The angle between rotations is compared there because 0 and 360
// degrees are the same pose.
TEST_F(TransformTweens, LocalRotationTakesTheShortestWay) {
    Transform* t = MakeTransform();
    t->SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    Tween::LocalRotate(t, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.01f);
    Run(0.5);
    EXPECT_NEAR(t->localEulerAngles().y, 10.0f, 1e-3f);
}

// The parent is turned by 90 degrees, so the end is right only if the tween takes that turn out of
// the child's local rotation. Treating the angles as local would leave the child 90 degrees off.
TEST_F(TransformTweens, WorldRotationEndsOnTheWorldAngles) {
    Transform* parent = MakeTransform("Parent");
    parent->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Transform* child = MakeTransform("Child");
    child->SetParent(parent, false);
    Tween::Rotate(child, {80.0f, 0.0f, 0.0f}, 0.5f);
    Run(0.5);
    EXPECT_LT(Quaternion::Angle(child->rotation(), Quaternion::Euler(80.0f, 0.0f, 0.0f)), 0.01f);
}

// A single float is applied to all three axes, a vector to each axis on its own. The comparison
// right after the last frame expects the end values themselves.
TEST_F(TransformTweens, ScaleUniformlyOrPerAxis) {
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    Tween::Scale(a, 0.5f, 0.25f);
    Tween::Scale(b, Vector3(1.0f, 2.0f, 3.0f), 0.25f);
    Run(0.25);
    EXPECT_EQ(a->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b->localScale(), Vector3(1.0f, 2.0f, 3.0f));
}

// The end is 2 + (-5) = -3; taken as an absolute value it would be -5.
TEST_F(TransformTweens, RelativeEndIsAnOffsetFromTheStart) {
    Transform* t = MakeTransform();
    t->SetLocalPosition({1.0f, 2.0f, 0.0f});
    Tween::LocalMoveY(t, -5.0f, 0.5f).SetRelative();
    Run(0.5);
    EXPECT_EQ(t->localPosition(), Vector3(1.0f, -3.0f, 0.0f));
}

// From() swaps the ends: the tween runs from 10 to the current 0, so after an eighth of the time x
// is 10 - 1.25 = 8.75.
TEST_F(TransformTweens, FromStartsAtTheGivenValueAndEndsAtTheCurrentOne) {
    Transform* t = MakeTransform();
    Tween::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).From();
    Run(0.125);
    EXPECT_FLOAT_EQ(t->localPosition().x, 8.75f);
    Run(0.875);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);
}

// The getter supplies the start and the setter receives each new value. Halfway, 1 to 3 gives 2,
// and white to red halves green and blue while red and alpha stay at 1.
TEST_F(TransformTweens, GetterSetterTweensAnyValue) {
    float number = 1.0f;
    Color color = Color::white();
    Tween::To([&] { return number; }, [&](float v) { number = v; }, 3.0f, 0.5f).SetEase(Ease::Linear);
    Tween::To([&] { return color; }, [&](const Color& c) { color = c; }, Color::red(), 0.5f)
        .SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_FLOAT_EQ(number, 2.0f);
    EXPECT_EQ(color, Color(1.0f, 0.5f, 0.5f, 1.0f));
}

// The start value is read when the delay ends, not when the tween is made. The outside move to 4
// therefore counts, and half the duration later x is 4 + (10 - 4) * 0.5 = 7; a start read at
// creation would give 5.
TEST_F(TweenTime, DelayWaitsThenReadsTheStartValue) {
    Transform* t = MakeTransform();
    int starts = 0;
    Tween::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Run(0.25);
    EXPECT_EQ(starts, 0);
    t->SetLocalPosition({4.0f, 0.0f, 0.0f}); // moved by something else while the tween waits
    Run(0.25);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(t->localPosition().x, 7.0f);
}

// Three plays of 0.25 s last 0.75 s. At 0.625 s the third play is halfway, so x is 0.5 and nothing
// has completed yet. The extra 0.5 s at the end shows that OnComplete fires once for the whole
// tween, not once per loop.
TEST_F(TweenTime, RestartLoopsPlayTheGivenNumberOfTimes) {
    Transform* t = MakeTransform();
    int completions = 0;
    Tween::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
    Run(0.625);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    EXPECT_EQ(completions, 0);
    Run(0.125);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    Run(0.5);
    EXPECT_EQ(completions, 1);
}

// A loop count of -1 runs without end. One pass takes four frames of 0.25 each, so the 13 values
// cover three passes, up, down and up, and the first frame of the fourth.
TEST_F(TweenTime, InfiniteYoyoAlternatesDirection) {
    Transform* t = MakeTransform();
    const Tween tween = Tween::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    const float expected[] = {0.25f, 0.5f,  0.75f, 1.0f,  0.75f, 0.5f, 0.25f,
                              0.0f,  0.25f, 0.5f,  0.75f, 1.0f,  0.75f};
    for (float value : expected) {
        Run(0.125);
        EXPECT_FLOAT_EQ(t->localPosition().x, value);
    }
    EXPECT_TRUE(tween.IsActive());
}

// Frames still advance by real seconds while scaled time stands still, so x stays at 0 and only
// the tween on y reaches its end.
TEST_F(TweenTime, ScaledTweensWaitAtTimeScaleZeroRealTimeOnesDoNot) {
    Transform* t = MakeTransform();
    Tween::LocalMoveX(t, 1.0f, 0.5f);
    Tween::LocalMoveY(t, 1.0f, 0.5f).IgnoreTimeScale();
    engine::Time::SetTimeScale(0.0f);
    Run(0.5);
    EXPECT_EQ(t->localPosition(), Vector3(0.0f, 1.0f, 0.0f));
}

// The last argument of the first call selects real time. 1.875 s is one frame short of its 2 s.
// The scaled call has gathered no time until the scale returns to 1, so it then needs the full 2
// s, during which the real-time call must not fire again.
TEST_F(TweenTime, RealTimeDelayedCallFiresAtTimeScaleZeroScaledOneWaits) {
    int realCalls = 0;
    int scaledCalls = 0;
    Tweens::DelayedCall(
        2.0f, [&] { ++realCalls; }, true);
    Tweens::DelayedCall(2.0f, [&] { ++scaledCalls; });
    engine::Time::SetTimeScale(0.0f);
    Run(1.875);
    EXPECT_EQ(realCalls, 0);
    Run(0.125);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    engine::Time::SetTimeScale(1.0f);
    Run(2.0);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(scaledCalls, 1);
}

// 1/60 has no exact binary form, so 30 added steps may land slightly beside 0.5. The tween must
// still finish on frame 30, neither one frame early nor one late.
TEST_F(TweenTime, EndsOnTheFrameItsDurationIsReachedAtSixtyFramesPerSecond) {
    Transform* t = MakeTransform();
    bool done = false;
    Tween::LocalMoveX(t, 1.0f, 0.5f).OnComplete([&] { done = true; });
    for (int frame = 0; frame < 29; ++frame) {
        engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60.0);
    }
    EXPECT_FALSE(done);
    engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60.0);
    EXPECT_TRUE(done);
}

// The fixture has already registered the system. A second update per frame would bring x to 1
// after half a second instead of 0.5.
TEST_F(TweenTime, RegisteringTheSystemAgainDoesNotUpdateTwice) {
    engine::RegisterTweenSystem();
    Transform* t = MakeTransform();
    Tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
}

// The second Run is long enough for the tween to have finished, so a value still at 0.25 shows
// that it really stopped.
TEST_F(TweenControl, KillWithoutCompletingLeavesTheValueWhereItStopped) {
    Transform* t = MakeTransform();
    bool completed = false;
    const Tween tween =
        Tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Run(0.25);
    tween.Kill();
    Run(1.0);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.25f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

// The results are read with no frame in between: Kill(true) itself writes the end value and fires
// OnComplete.
TEST_F(TweenControl, KillCompletingJumpsToTheEnd) {
    Transform* t = MakeTransform();
    int completed = 0;
    const Tween tween = Tween::LocalMoveX(t, 1.0f, 1.0f).OnComplete([&] { ++completed; });
    Run(0.25);
    tween.Kill(true);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

// Complete is called while the delay is still running, yet OnStart fires, both loops are skipped
// and x lands on 1. The second call meets a finished tween and must not fire the callbacks again.
TEST_F(TweenControl, CompleteJumpsToTheEndAndFiresOnce) {
    Transform* t = MakeTransform();
    int starts = 0;
    int completions = 0;
    const Tween tween = Tween::LocalMoveX(t, 1.0f, 1.0f)
                            .SetDelay(1.0f)
                            .SetLoops(2)
                            .OnStart([&] { ++starts; })
                            .OnComplete([&] { ++completions; });
    tween.Complete();
    tween.Complete();
    Run(0.5);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

// An endless loop has no end to jump to, so Complete changes nothing: x stays at 0.5 and moves on
// to 0.75 with the next frame.
TEST_F(TweenControl, CompletingAnEndlessLoopLeavesItRunning) {
    Transform* t = MakeTransform();
    bool completed = false;
    const Tween tween =
        Tween::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            completed = true;
        });
    Run(0.25);
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    Run(0.125);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.75f);
}

// A paused tween counts as active but not as playing, and the 0.5 s spent paused adds nothing to
// its progress.
TEST_F(TweenControl, PausePlayAndRestart) {
    Transform* t = MakeTransform();
    int starts = 0;
    const Tween tween = Tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    Run(0.25);
    tween.Pause();
    Run(0.5);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Run(0.25);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);

    // Restart writes the start value at once, before another frame runs, and OnStart fires a
    // second time. The full second then has to be played again.
    tween.Restart();
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);
    Run(0.125);
    EXPECT_EQ(starts, 2);
    Run(0.875);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

// Kill returns how many tweens it ended: the move and the scale of a. After a quarter second they
// stand at 0.25 and 1 + 0.25 = 1.25. The delayed call is given no target, so it survives and fires
// at 0.5 s, which is why nothing is active once b is completed.
TEST_F(TweenControl, KillByTargetStopsAllOfThatTargetsTweensOnly) {
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    Tween::LocalMoveX(a, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Scale(a, 2.0f, 1.0f).SetEase(Ease::Linear);
    Tween::LocalMoveX(b, 1.0f, 1.0f).SetEase(Ease::Linear);
    bool called = false;
    Tweens::DelayedCall(0.5f, [&] { called = true; });
    Run(0.25);
    EXPECT_EQ(Tweens::Kill(a), 2);
    Run(0.25);
    EXPECT_FLOAT_EQ(a->localPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(a->localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(b->localPosition().x, 0.5f);
    EXPECT_TRUE(called);
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_FLOAT_EQ(b->localPosition().x, 1.0f);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

// A handle can outlive its tween. Queries on it then answer false or zero.
TEST_F(TweenSafety, StaleHandlesAreSafeAndNeverReachANewerTween) {
    Transform* t = MakeTransform();
    const Tween old = Tween::LocalMoveX(t, 1.0f, 0.125f);
    Run(0.125);
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.duration(), 0.0f);

    const Tween fresh = Tween::LocalMoveY(t, 1.0f, 1.0f); // reuses the freed slot
    EXPECT_EQ(fresh.id().index, old.id().index);
    // Both handles carry the same index, so a check of the index alone would let these calls reach
    // the new tween. SetLoops(-1) getting through, for instance, would keep it from ever ending
    // and fail the last check.
    old.Kill();
    old.Complete();
    old.Pause();
    old.SetEase(Ease::InQuad).SetLoops(-1);
    EXPECT_TRUE(fresh.IsPlaying());
    Run(1.0);
    EXPECT_FLOAT_EQ(t->localPosition().y, 1.0f);
    EXPECT_FALSE(fresh.IsActive());
}

// The second Run goes past the tween's full duration: losing the target ends the tween, but that
// does not count as completing it.
TEST_F(TweenSafety, TweenOnADestroyedObjectEndsQuietly) {
    testing_support::LogCapture log;
    engine::GameObject* doomed = engine::GameObject::Create("Doomed");
    bool completed = false;
    const Tween tween =
        Tween::LocalMoveX(doomed->transform(), 1.0f, 1.0f).OnComplete([&] { completed = true; });
    Run(0.25);
    engine::Object::Destroy(doomed);
    Run(1.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

// Pausing before the destruction means the tween never gets to write to its target, so the loss
// has to be noticed without a write. Play on the dropped tween must then do nothing.
TEST_F(TweenSafety, APausedTweenOnADestroyedObjectIsDroppedToo) {
    engine::GameObject* doomed = engine::GameObject::Create("Doomed");
    const Tween tween = Tween::LocalMoveX(doomed->transform(), 1.0f, 1.0f);
    tween.Pause();
    engine::Object::Destroy(doomed);
    Run(0.25);
    EXPECT_FALSE(tween.IsActive());
    tween.Play();
    Run(0.25);
}

// The victim was made first and has already moved one frame, to y = 0.125, when the callback kills
// it. The callback also kills the tween that is just completing and adds a new one, so the update
// must cope with its set of tweens changing under it.
TEST_F(TweenSafety, CallbacksMayKillAndCreateTweensWhileTweensUpdate) {
    Transform* t = MakeTransform();
    const Tween victim = Tween::LocalMoveY(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween created;
    // Declared before it is assigned because the callback captures it by reference and uses it
    // later, when the tween completes.
    Tween first;
    first = Tween::LocalMoveX(t, 1.0f, 0.125f).OnComplete([&] {
        victim.Kill();
        first.Kill();
        created = Tween::LocalMoveZ(t, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    Run(0.125);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(created.IsActive());
    EXPECT_FLOAT_EQ(t->localPosition().z, 0.0f); // made during the update: starts with the next one
    Run(0.125);
    EXPECT_FLOAT_EQ(t->localPosition().z, 0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.125f);
}

// Both calls fall due on the same frame. The exception must not leave the update, or the second
// call would be lost.
TEST_F(TweenSafety, AThrowingCallbackIsLoggedAndTheOthersCarryOn) {
    testing_support::LogCapture log;
    bool later = false;
    Tweens::DelayedCall(0.125f, [] { throw std::runtime_error("boom"); });
    Tweens::DelayedCall(0.125f, [&] { later = true; });
    Run(0.125);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_TRUE(later);
}

// Setters chained onto the inactive handle do nothing, so callers need no null check before them.
// A sequence must also accept such a handle and get through a frame with it.
TEST_F(TweenSafety, NullTransformGivesAWarningAndAnInactiveHandle) {
    testing_support::LogCapture log;
    const Tween tween = Tween::Move(nullptr, Vector3::one(), 1.0f).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tween::Move"));
    Tweens::Sequence().Append(tween);
    Run(0.25);
}

// Stands in for an image element. The tween functions take this local type, so they work through
// its member functions and not through an engine UI class; renaming one breaks the calls below.
class FakeImage : public engine::Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float fillAmount() const { return fill_; }
    void SetFillAmount(float amount) { fill_ = amount; }

private:
    Color color_ = Color::white();
    float fill_ = 1.0f;
};

// Has an alpha but no colour, so Fade must use alpha() and SetAlpha() here instead of the colour's
// alpha channel.
class FakeGroup : public engine::Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

private:
    float alpha_ = 1.0f;
};

// Three components share one game object, yet each tween belongs to the component it was given.
// Fading the text changes only the alpha of its colour.
TEST_F(ElementTweens, TintFadeAndFillTargetTheElement) {
    engine::GameObject* object = engine::GameObject::Create("Panel");
    auto* image = object->AddComponent<FakeImage>();
    auto* text = object->AddComponent<FakeImage>();
    auto* group = object->AddComponent<FakeGroup>();
    Tween::Tint(image, Color(0.0f, 0.0f, 0.0f, 1.0f), 0.5f).SetEase(Ease::Linear);
    Tween::Fade(text, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tween::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Fill(image, 0.0f, 0.5f).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(text->color(), Color(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    // Tint and Fill both belong to this image. With the text destroyed as well, the group's fade
    // is the one tween left.
    EXPECT_EQ(Tweens::Kill(image), 2);
    engine::Object::Destroy(text);
    Run(0.25);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_EQ(Tweens::activeCount(), 1);

    // A game object stands for the tweens of its components and Transform, not its children's.
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(object->transform());
    Tween::LocalMoveX(object->transform(), 1.0f, 1.0f);
    Tween::LocalMoveX(child->transform(), 1.0f, 1.0f);
    // The two are the group's fade and the object's own move; the child's move stays active.
    EXPECT_EQ(Tweens::Kill(object), 2);
    EXPECT_EQ(Tweens::activeCount(), 1);
}

} // namespace
