/*
 * Drives the player loop frame by frame and checks what runs, in which order and on which clock.
 * AdvanceAndRunFrame takes the frame's length in seconds, while Frames runs a number of 1/60 s
 * frames. Components record their callbacks and coroutine steps in counters or string lists, which
 * the tests compare after each stretch of frames. The same approach covers fixed steps, time
 * scale, coroutines, delayed invokes, registered systems, behaviours joining and leaving, and the
 * per-section timings of the last frame.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include "tests/support/EngineFixture.h"

using engine::GameObject;
using testing_support::Probe;

namespace {

// The tests count on a fresh clock each time: one of them expects a frame count of exactly 2 after
// running two frames.
class Loop : public testing_support::EngineFixture {};

// Counts fixed steps and runs routines handed to it.
class Stepper : public engine::Behaviour {
public:
    int fixedSteps = 0;
    std::vector<std::string> marks;
    void FixedUpdate() override { ++fixedSteps; }

    // The parameter is taken by value, so it is kept in the coroutine's own state across the wait.
    // The marks are reached through the component, which must outlive the routine.
    engine::Coroutine Scaled(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        marks.push_back("scaled");
    }
    engine::Coroutine Real(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        marks.push_back("real");
    }
    // The mark comes before the wait, so starting the routine already leaves one tick and each
    // later frame adds another.
    engine::Coroutine Forever() {
        for (;;) {
            marks.push_back("tick");
            co_await engine::NextFrame{};
        }
    }
    engine::Coroutine Inner() {
        marks.push_back("inner-start");
        co_await engine::NextFrame{};
        marks.push_back("inner-end");
    }
    // Awaiting the inner routine holds this one back until the inner has finished.
    engine::Coroutine Outer() {
        co_await Inner();
        marks.push_back("outer-end");
    }
};

TEST_F(Loop, FixedStepsFollowTheAccumulatedScaledTime) {
    auto* stepper = GameObject::Create("S")->AddComponent<Stepper>();
    // 0.05 s frames: 2.5 steps of 0.02 s each on average.
    for (int i = 0; i < 4; ++i) {
        // Time left over carries into the next frame: the first runs 2 steps and keeps 0.01 s, the
        // second has 0.06 s and runs 3.
        engine::PlayerLoop::AdvanceAndRunFrame(0.05);
    }
    EXPECT_EQ(stepper->fixedSteps, 10);
    engine::Time::SetTimeScale(0.5f);
    for (int i = 0; i < 4; ++i) {
        engine::PlayerLoop::AdvanceAndRunFrame(0.05);
    }
    // At half scale each frame adds 0.025 s, so four frames add 0.1 s, or 5 more steps.
    EXPECT_EQ(stepper->fixedSteps, 15);
    engine::Time::SetTimeScale(0.0f);
    engine::PlayerLoop::AdvanceAndRunFrame(0.05);
    // With a scale of zero nothing is added to the accumulated time, so no step comes due although
    // the frame itself ran.
    EXPECT_EQ(stepper->fixedSteps, 15);
}

TEST_F(Loop, TimeValuesFollowScaleAndClock) {
    engine::Time::SetTimeScale(0.5f);
    engine::PlayerLoop::AdvanceAndRunFrame(0.1);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
    // Half of the 0.1 s frame reaches the scaled clock, while the real-time clock below takes all
    // of it.
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 0.1f);
    // A long hitch counts as maximumDeltaTime only.
    engine::PlayerLoop::AdvanceAndRunFrame(5.0);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), engine::Time::maximumDeltaTime());
    // The shortened 5 s hitch is still a single frame; it is not split into several to catch up.
    EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST_F(Loop, ScaledWaitsStopAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    auto* stepper = GameObject::Create("S")->AddComponent<Stepper>();
    stepper->StartCoroutine(stepper->Scaled(0.5f));
    stepper->StartCoroutine(stepper->Real(0.5f));
    engine::Time::SetTimeScale(0.0f);
    // Sixty frames are one second of real time, twice what the real-time wait needs, while the
    // scaled wait makes no progress.
    Frames(60);
    EXPECT_EQ(stepper->marks, std::vector<std::string>{"real"});
    engine::Time::SetTimeScale(1.0f);
    // Thirty frames make up the 0.5 s; one more leaves room for a sum of 1/60 s steps that rounds
    // to just below it.
    Frames(31);
    EXPECT_EQ(stepper->marks, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Loop, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    GameObject* object = GameObject::Create("S");
    auto* stepper = object->AddComponent<Stepper>();
    engine::CoroutineHandle handle = stepper->StartCoroutine(stepper->Forever());
    ASSERT_TRUE(handle.isRunning());
    stepper->SetEnabled(false);
    Frames(2);
    // One tick from the start and one for each of the two frames: the disabled component's routine
    // goes on.
    EXPECT_EQ(stepper->marks.size(), 3u);
    // Deactivating the object ends the routine at once, without waiting for the next frame, so the
    // handle reports it right away.
    object->SetActive(false);
    EXPECT_FALSE(handle.isRunning());
    Frames(2);
    EXPECT_EQ(stepper->marks.size(), 3u);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(stepper->marks.size(), 3u) << "routines do not come back on reactivation";
}

TEST_F(Loop, StartingARoutineOnAnInactiveObjectIsRefused) {
    GameObject* object = GameObject::CreateInactive("S", nullptr);
    auto* stepper = object->AddComponent<Stepper>();
    // The coroutine object is created before the start is refused. The empty marks below show that
    // creating it does not run its body up to the first wait.
    EXPECT_FALSE(stepper->StartCoroutine(stepper->Forever()));
    EXPECT_TRUE(stepper->marks.empty());
}

TEST_F(Loop, NestedRoutinesRunToCompletionAndAFinishedRoutineStaysFinished) {
    auto* stepper = GameObject::Create("S")->AddComponent<Stepper>();
    engine::CoroutineHandle handle = stepper->StartCoroutine(stepper->Outer());
    // Starting the outer routine runs straight into the inner one, up to its first wait, before
    // any frame.
    EXPECT_EQ(stepper->marks, std::vector<std::string>{"inner-start"});
    Frames(1);
    // The outer routine resumes in the same frame in which the inner one ends, so nesting costs no
    // extra frame.
    EXPECT_EQ(stepper->marks, (std::vector<std::string>{"inner-start", "inner-end", "outer-end"}));
    EXPECT_FALSE(handle.isRunning());
    // Stopping a routine that has already finished is allowed and changes nothing.
    stepper->StopCoroutine(handle);
    Frames(3);
    EXPECT_EQ(stepper->marks.size(), 3u);
}

TEST_F(Loop, StopCoroutineEndsJustThatRoutine) {
    auto* stepper = GameObject::Create("S")->AddComponent<Stepper>();
    engine::CoroutineHandle first = stepper->StartCoroutine(stepper->Forever());
    engine::CoroutineHandle second = stepper->StartCoroutine(stepper->Scaled(0.1f));
    stepper->StopCoroutine(first);
    // Ten frames are about 0.17 s, enough for the 0.1 s wait. The single tick in the result comes
    // from the start of the first routine, before it was stopped.
    Frames(10);
    EXPECT_FALSE(first.isRunning());
    EXPECT_FALSE(second.isRunning());
    EXPECT_EQ(stepper->marks, (std::vector<std::string>{"tick", "scaled"}));
}

TEST_F(Loop, InvokesCallRegisteredOperationsOnScaledTime) {
    auto* probe = GameObject::Create("P")->AddComponent<Probe>();
    probe->Invoke("Bump", 0.5f);
    // Both entries share one name, and the repeating one is due at 1.0, 1.25 and 1.5 s.
    probe->InvokeRepeating("Bump", 1.0f, 0.25f);
    EXPECT_TRUE(probe->IsInvoking("Bump"));
    Frames(30); // t = 0.5
    EXPECT_EQ(probe->counter, 1);
    Frames(30); // t = 1.0: first repeat
    EXPECT_EQ(probe->counter, 2);
    Frames(30); // t = 1.5: two more
    EXPECT_EQ(probe->counter, 4);
    // One call drops whatever is pending under the name. Otherwise the repeats at 1.75 and 2.0 s
    // would bring the counter to 6.
    probe->CancelInvoke("Bump");
    Frames(30);
    EXPECT_EQ(probe->counter, 4);
    EXPECT_FALSE(probe->IsInvoking("Bump"));
}

TEST_F(Loop, SystemsRunInTheirPhaseAndOrder) {
    std::vector<std::string> order;
    // Registered before the system with order 0, so the expected result can come only from the
    // order values, not from the sequence of registration.
    const auto late = engine::PlayerLoop::AddSystem(engine::LoopPhase::AfterUpdate, 20, "late",
                                                    [&] { order.push_back("after-20"); });
    const auto early = engine::PlayerLoop::AddSystem(engine::LoopPhase::AfterUpdate, 0, "early",
                                                     [&] { order.push_back("after-0"); });
    const auto render = engine::PlayerLoop::AddSystem(engine::LoopPhase::Render, 0, "render",
                                                      [&] { order.push_back("render"); });
    Frames(1);
    // The systems refer to the local vector, so they have to be removed before the test returns.
    engine::PlayerLoop::RemoveSystem(late);
    engine::PlayerLoop::RemoveSystem(early);
    engine::PlayerLoop::RemoveSystem(render);
    EXPECT_EQ(order, (std::vector<std::string>{"after-0", "after-20", "render"}));
}

} // namespace

namespace {

// The loop calls only the callbacks a class has; these classes get them in the ways game code
// does: directly, through a base class, and with the behaviour as a second base.
class LateOnly : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    void LateUpdate() override { calls.push_back("Late"); }
};

class UpdatesInBase : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    void Update() override { calls.push_back("Update"); }
    void FixedUpdate() override { calls.push_back("Fixed"); }
};

// Adds nothing of its own; both callbacks must be found although this class does not declare them.
class UpdatesThroughBase : public UpdatesInBase {};

class Listener {
public:
    virtual ~Listener() = default;
    virtual void Heard() {}
};

// Listener comes first and has virtual functions of its own, so the Behaviour part usually does
// not sit at the start of the object. Calls made through a wrongly converted pointer would go
// astray.
class SecondBase : public Listener, public engine::Behaviour {
public:
    std::vector<std::string> calls;
    void Update() override { calls.push_back("Update"); }
};

TEST_F(Loop, EachBehaviourGetsExactlyTheFrameCallbacksItsClassHas) {
    auto* late = GameObject::Create("L")->AddComponent<LateOnly>();
    auto* derived = GameObject::Create("D")->AddComponent<UpdatesThroughBase>();
    auto* second = GameObject::Create("S")->AddComponent<SecondBase>();
    // One 0.02 s frame: one fixed step.
    engine::PlayerLoop::AdvanceAndRunFrame(0.02);
    EXPECT_EQ(late->calls, (std::vector<std::string>{"Late"}));
    // The fixed step runs before Update within the same frame.
    EXPECT_EQ(derived->calls, (std::vector<std::string>{"Fixed", "Update"}));
    EXPECT_EQ(second->calls, (std::vector<std::string>{"Update"}));
}

TEST_F(Loop, BehavioursLeavingAndComingBackKeepTheirOrder) {
    std::vector<Probe*> probes;
    for (const char* name : {"a", "b", "c", "d"}) {
        auto* probe = GameObject::Create(name)->AddComponent<Probe>();
        probe->label = name;
        probes.push_back(probe);
    }
    Frames(1);
    probes[1]->SetEnabled(false);
    probes[2]->SetEnabled(false);
    Frames(1);
    probes[1]->SetEnabled(true);
    // The journal is shared by all probes, so it is emptied to leave just the calls of the next
    // frame.
    Probe::journal().clear();
    Frames(1);
    // The second probe returns behind the fourth: a behaviour that comes back joins at the end,
    // and the others keep their places. The third is still disabled.
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"a.Update", "d.Update", "b.Update"}));
}

// A behaviour with no per-frame callbacks at all.
class Quiet : public engine::Behaviour {};

TEST_F(Loop, BehavioursWithoutFrameCallbacksCountAsLiveUntilTheyLeave) {
    // Counts are taken relative to this value, so behaviours that already exist do not matter.
    const size_t before = engine::PlayerLoop::liveBehaviourCount();
    std::vector<Quiet*> quiet;
    for (int i = 0; i < 6; ++i) {
        quiet.push_back(GameObject::Create("Q")->AddComponent<Quiet>());
    }
    GameObject::Create("P")->AddComponent<Probe>()->label = "P";
    Frames(1);
    EXPECT_EQ(engine::PlayerLoop::liveBehaviourCount(), before + 7);
    quiet[1]->SetEnabled(false);
    quiet[2]->gameObject()->DestroyImmediate();
    quiet[3]->gameObject()->SetActive(false);
    // Disabling, destroying and deactivating each take one away, 7 - 3 = 4, and no frame runs in
    // between, so the count must follow at once.
    EXPECT_EQ(engine::PlayerLoop::liveBehaviourCount(), before + 4);
    // Leaving and coming back again and again, with new ones in between, keeps the count right.
    for (int round = 0; round < 5; ++round) {
        quiet[1]->SetEnabled(true);
        quiet[3]->gameObject()->SetActive(true);
        quiet.push_back(GameObject::Create("Q")->AddComponent<Quiet>());
        quiet[1]->SetEnabled(false);
        quiet[3]->gameObject()->SetActive(false);
        // Each round adds three and removes three. The vector keeps pointers to destroyed
        // behaviours, so afterwards only entries 1 and 3 may be used.
        quiet.back()->gameObject()->DestroyImmediate();
    }
    EXPECT_EQ(engine::PlayerLoop::liveBehaviourCount(), before + 4);
    Probe::journal().clear();
    Frames(1);
    // The probe is still called exactly once per frame after all the joining and leaving around
    // it.
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"P.Update"}));
}

TEST_F(Loop, TheLastFrameSaysWhereItsTimeWent) {
    const auto work = engine::PlayerLoop::AddSystem(engine::LoopPhase::AfterUpdate, 0, "test work", [] {});
    Frames(1);
    // The system is gone before the timings are read, yet its section has to remain in the report
    // of the frame it ran in.
    engine::PlayerLoop::RemoveSystem(work);
    const engine::FrameTimings& timings = engine::PlayerLoop::lastFrameTimings();
    EXPECT_GE(timings.seconds, 0.0);
    EXPECT_EQ(timings.fixedSteps, 0) << "1/60 s is short of a 0.02 s step";
    std::vector<std::string> names;
    for (const engine::FrameSection& section : timings.sections) {
        names.push_back(section.name);
        EXPECT_GE(section.seconds, 0.0) << section.name;
    }
    // FixedUpdate must be listed even though this frame ran no fixed step.
    for (const char* expected : {"FixedUpdate", "Update", "LateUpdate", "test work"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
    EXPECT_LE(timings.simulationSeconds(), timings.seconds);
}

// The first frame of a scene runs every Start; that time is counted apart, not lost.
struct SlowStart : engine::Behaviour {
    // Sleeping gives the Start section a duration that the clock can measure.
    void Start() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
};

TEST_F(Loop, StartsAreCountedInTheFrameThatRunsThem) {
    // Returns -1 when there is no such section, so the last check also proves that the section is
    // still listed, with a time of zero.
    const auto startSeconds = [] {
        for (const engine::FrameSection& section : engine::PlayerLoop::lastFrameTimings().sections) {
            if (section.name == "Start") {
                return section.seconds;
            }
        }
        return -1.0;
    };
    GameObject::Create("Slow")->AddComponent<SlowStart>();
    Frames(1);
    EXPECT_GT(startSeconds(), 0.0);
    Frames(1);
    EXPECT_EQ(startSeconds(), 0.0) << "nothing new started";
}

} // namespace
