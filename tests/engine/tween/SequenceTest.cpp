/*
 * Plays sequences of tweens through simulated time and checks values, callback order and lifetime.
 * A sequence is built by chaining steps, then Run advances the clock and the tests read the
 * transform, the noted events or the handles. The times are multiples of 0.125 s, which binary
 * floating point holds exactly, so the step boundaries are hit precisely. Linear easing is set
 * where a value is read in the middle of a step, as it makes that value simple to work out.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

class SequenceTest : public tween_tests::TweenFixture {
protected:
    // Returns a callback that adds the given name to the shared event list. The name is copied
    // because the callback runs long after this call returns, and the fixture must still exist by
    // then.
    std::function<void()> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    std::vector<std::string> events;
};

TEST_F(SequenceTest, JoinRunsWithTheLastAppendedStepAndAppendStartsAtTheEnd) {
    Transform* t = MakeTransform();
    const Sequence s =
        Tweens::Sequence()
            .Append(Tween::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear))
            .Join(Tween::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete(Note("joined")))
            .OnComplete(Note("done"));
    // Joined steps overlap, so the longer one decides: the larger of 0.5 and 0.25, not their sum.
    EXPECT_FLOAT_EQ(s.duration(), 0.5f);
    Run(0.25);
    EXPECT_EQ(events, std::vector<std::string>{"joined"});
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    Run(0.125);
    EXPECT_EQ(events.size(), 1u);
    Run(0.125);
    EXPECT_EQ(events, (std::vector<std::string>{"joined", "done"}));
    EXPECT_FALSE(s.IsActive());

    const Sequence next = Tweens::Sequence()
                              .Append(Tween::LocalMoveY(t, 1.0f, 0.5f))
                              .Join(Tween::LocalMoveZ(t, 1.0f, 0.25f))
                              .Append(Tween::LocalMoveX(t, 0.0f, 0.25f));
    // The last step starts after the longer of the two joined ones, not after the most recently
    // added: 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(next.duration(), 0.75f);
}

TEST_F(SequenceTest, EachStepStartsFromWhereThePreviousOneLeftOff) {
    Transform* t = MakeTransform();
    Tweens::Sequence()
        .Append(Tween::Scale(t, 1.25f, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::Scale(t, 0.75f, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::Scale(t, 1.0f, 0.25f).SetEase(Ease::Linear));
    // Each step takes its start value when it begins, so the second runs from 1.25 to 0.75 and
    // passes 1.0 halfway. Had it read the scale of 1 while being built, the halfway value would be
    // 0.875.
    const float expected[] = {1.125f, 1.25f, 1.0f, 0.75f, 0.875f, 1.0f};
    for (float value : expected) {
        Run(0.125);
        EXPECT_FLOAT_EQ(t->localScale().x, value);
    }
}

TEST_F(SequenceTest, CallbacksIntervalsAndInsertsFireInTimeOrder) {
    Transform* t = MakeTransform();
    const Sequence s =
        Tweens::Sequence()
            .AppendCallback(Note("first"))
            .Append(
                Tween::LocalMoveX(t, 1.0f, 0.25f).OnStart(Note("step start")).OnComplete(Note("step end")))
            .AppendInterval(0.25f)
            .AppendCallback(Note("last"))
            .InsertCallback(0.125f, Note("inserted"))
            .Insert(0.25f, Tween::LocalMoveY(t, 1.0f, 0.25f).SetEase(Ease::Linear))
            .OnStart(Note("sequence start"))
            .OnComplete(Note("sequence end"));
    // The insert covers 0.25 to 0.5 s, the same stretch as the interval, so it does not lengthen
    // the sequence.
    EXPECT_FLOAT_EQ(s.duration(), 0.5f);
    Run(0.125);
    // Callbacks follow their time on the line, not the order of the calls: the one inserted at
    // 0.125 s fires before the last one, which was added earlier but is due at 0.5 s.
    EXPECT_EQ(events, (std::vector<std::string>{"sequence start", "first", "step start", "inserted"}));
    Run(0.25);
    // At 0.375 s the inserted move is halfway through its quarter second.
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.5f);
    Run(0.125);
    EXPECT_EQ(events, (std::vector<std::string>{"sequence start", "first", "step start", "inserted",
                                                "step end", "last", "sequence end"}));
}

TEST_F(SequenceTest, AStepWithADelayWaitsInsideTheSequence) {
    Transform* t = MakeTransform();
    const Sequence s = Tweens::Sequence()
                           .Append(Tween::LocalMoveY(t, 1.0f, 0.5f))
                           .Join(Tween::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear).SetDelay(0.25f));
    // The joined step's delay counts towards its length, 0.25 + 0.25 = 0.5, which just matches the
    // step beside it.
    EXPECT_FLOAT_EQ(s.duration(), 0.5f);
    Run(0.25);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);
    Run(0.125);
    // The move started at 0.25 s, so 0.125 s later it is halfway.
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
}

TEST_F(SequenceTest, NestedSequencesPlayInPlaceAndPauseWithTheirParent) {
    Transform* t = MakeTransform();
    const Tween inner = Tween::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear);
    const Sequence bob =
        Tweens::Sequence().Append(inner).Append(Tween::LocalMoveX(t, 0.0f, 0.25f).SetEase(Ease::Linear));
    const Sequence outer =
        Tweens::Sequence().Append(bob).Append(Tween::LocalMoveY(t, 2.0f, 0.25f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(outer.duration(), 0.75f);
    // Nested tweens are not counted on their own; only the outermost sequence is.
    EXPECT_EQ(Tweens::activeCount(), 1);
    Run(0.375);
    // The first move ended at 0.25 s, and the second is halfway back from 1 to 0.
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    outer.Pause();
    EXPECT_FALSE(inner.IsPlaying());
    // Its own quarter second is over, but a step stays active as long as the sequence around it
    // does.
    EXPECT_TRUE(inner.IsActive());
    outer.Play();
    Run(0.25);
    // At 0.625 s the nested sequence has brought x back to 0, and the last step is halfway to 2.
    EXPECT_EQ(t->localPosition(), Vector3(0.0f, 1.0f, 0.0f));
    Run(0.125);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, EndlessYoyoPlaysEachLoopBackwardsAndKillKeepsTheValue) {
    Transform* button = MakeTransform();
    button->SetLocalScale({1.1f, 1.1f, 1.1f});
    const Sequence pulse = Tweens::Sequence()
                               .Append(Tween::Scale(button, 1.0f, 0.25f).SetEase(Ease::Linear))
                               .Append(Tween::Scale(button, 1.2f, 0.25f).SetEase(Ease::Linear))
                               .SetLoops(-1, LoopType::Yoyo);
    // The first four values play forwards from 1.1 through 1.0 to 1.2, the next four run back to
    // 1.1, and the last two start forwards again.
    const float expected[] = {1.05f, 1.0f, 1.1f, 1.2f, 1.1f, 1.0f, 1.05f, 1.1f, 1.05f, 1.0f};
    for (float value : expected) {
        Run(0.125);
        EXPECT_NEAR(button->localScale().x, value, 1e-5f);
    }
    Run(0.125);
    pulse.Kill();
    Run(0.5);
    // The kill came halfway between 1.0 and 1.2. The value stays there instead of jumping to
    // either end or back to the start.
    EXPECT_NEAR(button->localScale().x, 1.1f, 1e-5f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindEveryStep) {
    Transform* t = MakeTransform();
    int completions = 0;
    Tweens::Sequence()
        .Append(Tween::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveY(t, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++completions; }))
        .SetLoops(2);
    Run(0.375);
    EXPECT_EQ(t->localPosition(), Vector3(1.0f, 0.5f, 0.0f));
    Run(0.25);
    // At 0.625 s the second round is 0.125 s old: x has started again from 0, and y is back at 0
    // although its step has not begun yet.
    EXPECT_EQ(t->localPosition(), Vector3(0.5f, 0.0f, 0.0f));
    Run(0.375);
    EXPECT_EQ(t->localPosition(), Vector3(1.0f, 1.0f, 0.0f));
    // A step's completion callback runs once in each round, not just at the end of the whole
    // sequence.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(SequenceTest, RestartRewindsALongRunningEndlessSequence) {
    Transform* t = MakeTransform();
    int starts = 0;
    const Sequence s =
        Tweens::Sequence()
            .Append(Tween::LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear).OnStart([&] { ++starts; }))
            .Append(Tween::LocalMoveY(t, 1.0f, 0.25f).SetEase(Ease::Linear))
            .SetLoops(-1);
    Run(10.375);
    EXPECT_EQ(t->localPosition(), Vector3(1.0f, 0.5f, 0.0f));
    // 10.375 s is 20 full rounds of 0.5 s plus 0.375 s, so the first step has started 21 times,
    // even though the time passes in a single Run call.
    EXPECT_EQ(starts, 21);
    s.Restart();
    // The rewind shows at once, before any more time passes.
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    Run(0.125);
    EXPECT_EQ(t->localPosition(), Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(starts, 22);
}

TEST_F(SequenceTest, CompleteRunsEveryStepAndCallbackToTheEnd) {
    Transform* t = MakeTransform();
    const Sequence s = Tweens::Sequence()
                           .Append(Tween::LocalMoveX(t, 3.0f, 1.0f).OnComplete(Note("moved")))
                           .AppendCallback(Note("called"))
                           .Append(Tween::Scale(t, 2.0f, 1.0f))
                           .OnComplete(Note("done"));
    Run(0.125);
    // Only 0.125 s has been played, so this has to finish the first move, fire the callback and
    // apply the scale step that never began, in that order.
    s.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"moved", "called", "done"}));
    EXPECT_EQ(t->localPosition(), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(t->localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CompletingADelayedEndlessSequenceLeavesItBobbing) {
    Transform* t = MakeTransform();
    const Sequence bob = Tweens::Sequence()
                             .Append(Tween::LocalMoveY(t, 0.75f, 0.25f).SetEase(Ease::Linear))
                             .Append(Tween::LocalMoveY(t, 0.0f, 0.25f).SetEase(Ease::Linear))
                             .SetDelay(0.25f)
                             .SetLoops(-1);
    Run(0.375);
    bob.Complete();
    EXPECT_TRUE(bob.IsActive());
    // An endless sequence has no end to jump to, so completing it leaves it where it was: 0.125 s
    // past the delay, halfway to 0.75.
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.375f);
    Run(0.5);
    // One full round later the height is the same, which also shows that the delay is not repeated
    // in each round.
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.375f);
}

TEST_F(SequenceTest, KillingASequenceKillsItsStepsAndStepsCannotBeControlledAlone) {
    testing_support::LogCapture log;
    Transform* t = MakeTransform();
    const Tween step = Tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    const Sequence s = Tweens::Sequence().Append(step);
    Run(0.25);
    // The sequence decides over its steps, so these calls have no effect beyond a warning, and the
    // step keeps moving.
    step.Kill();
    step.Complete();
    step.SetLoops(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "belongs to a sequence"));
    EXPECT_TRUE(step.IsActive());
    Run(0.25);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    s.Kill();
    EXPECT_FALSE(step.IsActive());
    Run(0.25);
    // Killing the sequence stops the step where it stands, at 0.5 after half a second, without
    // finishing it.
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
}

TEST_F(SequenceTest, RefusesStepsThatCannotBeAdopted) {
    testing_support::LogCapture log;
    Transform* t = MakeTransform();
    const Sequence s = Tweens::Sequence().Append(Tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear));
    const Tween playing = Tween::LocalMoveY(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.25);
    const Tween late = Tween::LocalMoveZ(t, 1.0f, 0.5f).SetEase(Ease::Linear);
    // The sequence has been running for 0.25 s, so the new tween is turned away and plays by
    // itself, reaching 0.5 after half of its 0.5 s.
    s.Append(late);
    // Here it is the offered tween and sequence that have already begun, which rules them out as
    // steps too.
    Tweens::Sequence().Append(playing).Append(s).Append(Tweens::Sequence());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the sequence has already started"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the tween has already started playing"));
    Run(0.25);
    EXPECT_EQ(t->localPosition(), Vector3(0.5f, 0.5f, 0.5f)); // all three still play on their own
}

TEST_F(SequenceTest, AStepOnADestroyedObjectIsSkippedQuietly) {
    testing_support::LogCapture log;
    engine::GameObject* doomed = engine::GameObject::Create("Doomed");
    Transform* t = MakeTransform();
    bool done = false;
    Tweens::Sequence()
        .Append(Tween::LocalMoveX(doomed->transform(), 1.0f, 0.5f))
        .Join(Tween::LocalMoveX(t, 1.0f, 0.5f))
        .OnComplete([&] { done = true; });
    Run(0.125);
    engine::Object::Destroy(doomed);
    // Together with the first 0.125 s this reaches the full 0.5 s. The lost target neither
    // shortens the sequence nor keeps the joined step from finishing.
    Run(0.375);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(SequenceTest, ACallbackMayKillEverythingMidSequence) {
    Transform* t = MakeTransform();
    const Sequence s = Tweens::Sequence()
                           .Append(Tween::LocalMoveX(t, 1.0f, 0.125f))
                           .AppendCallback([] { Tweens::KillAll(); })
                           .AppendCallback(Note("after"))
                           .Append(Tween::LocalMoveY(t, 1.0f, 0.125f));
    Run(0.5);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(events.empty());
    // The first move had finished before the kill and keeps its value; the last one never began,
    // although 0.5 s would have covered both.
    EXPECT_EQ(t->localPosition(), Vector3(1.0f, 0.0f, 0.0f));
}

} // namespace
